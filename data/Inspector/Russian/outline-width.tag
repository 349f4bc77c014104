outline-width - Свойство CSS
============================

Описание на русском языке не подготовлено. По-английски: Width of the outline.

Синтаксис:
  outline-width: <line-width>;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { outline-width: inherit; }
<p style="outline-width: inherit">Text</p>
