flood-opacity - Свойство CSS
============================

Описание на русском языке не подготовлено. По-английски: Indicates what opacity to use to flood
the current filter primitive subregion.

Синтаксис:
  flood-opacity: <'opacity'>;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { flood-opacity: inherit; }
<p style="flood-opacity: inherit">Text</p>
