grid-auto-flow - Свойство CSS
=============================

Описание на русском языке не подготовлено. По-английски: Controls how the auto-placement
algorithm works, specifying exactly how auto-placed items get flowed into the grid.

Синтаксис:
  grid-auto-flow: [ row | column ] || dense;

Значения:
  row
  column
  dense

Пример:
p { grid-auto-flow: row; }
<p style="grid-auto-flow: row">Text</p>
