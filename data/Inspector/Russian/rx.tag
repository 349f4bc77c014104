rx - Свойство CSS
=================

Описание на русском языке не подготовлено. По-английски: The rx CSS property defines the x-axis,
or horizontal, radius of an SVG ellipse and the horizontal curve of the corners of an SVG rect
rectangle. If present, it overrides the shape's rx attribute.

Синтаксис:
  rx: <length> | <percentage>;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { rx: 10px; }
<p style="rx: 10px">Text</p>
