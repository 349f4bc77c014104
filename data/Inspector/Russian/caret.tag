caret - Свойство CSS
====================

Описание на русском языке не подготовлено. По-английски: Shorthand for setting caret-color and
caret-shape.

Синтаксис:
  caret: <'caret-color'> || <'caret-animation'> || <'caret-shape'>;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { caret: inherit; }
<p style="caret: inherit">Text</p>
