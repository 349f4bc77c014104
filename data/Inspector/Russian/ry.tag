ry - Свойство CSS
=================

Описание на русском языке не подготовлено. По-английски: The ry CSS property defines the y-axis,
or vertical, radius of an SVG ellipse and the vertical curve of the corners of an SVG rect
rectangle. If present, it overrides the shape's ry attribute.

Синтаксис:
  ry: <length> | <percentage>;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { ry: 10px; }
<p style="ry: 10px">Text</p>
