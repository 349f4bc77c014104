stroke-linejoin - Свойство CSS
==============================

Описание на русском языке не подготовлено. По-английски: Specifies the shape to be used at the
corners of paths or basic shapes when they are stroked.

Синтаксис:
  stroke-linejoin: miter | miter-clip | round | bevel | arcs;

Значения:
  bevel
  miter
  round

Пример:
p { stroke-linejoin: bevel; }
<p style="stroke-linejoin: bevel">Text</p>
