flood-color - Свойство CSS
==========================

Описание на русском языке не подготовлено. По-английски: Indicates what color to use to flood
the current filter primitive subregion.

Синтаксис:
  flood-color: <color>;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { flood-color: navy; }
<p style="flood-color: navy">Text</p>
