paint-order - Свойство CSS
==========================

Описание на русском языке не подготовлено. По-английски: Controls the order that the three paint
operations that shapes and text are rendered with: their fill, their stroke and any markers they
might have.

Синтаксис:
  paint-order: normal | [ fill || stroke || markers ];

Значения:
  fill
  markers
  normal
  stroke

Пример:
p { paint-order: fill; }
<p style="paint-order: fill">Text</p>
