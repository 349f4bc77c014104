stroke-dasharray - Свойство CSS
===============================

Описание на русском языке не подготовлено. По-английски: Controls the pattern of dashes and gaps
used to stroke paths.

Синтаксис:
  stroke-dasharray: none | <dasharray>;

Значения:
  none

Пример:
p { stroke-dasharray: none; }
<p style="stroke-dasharray: none">Text</p>
