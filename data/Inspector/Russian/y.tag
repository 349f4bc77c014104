y - Свойство CSS
================

Описание на русском языке не подготовлено. По-английски: The y CSS property defines the y-axis
coordinate of the top left corner of the SVG rect shape, image image, foreignObject viewport and
nested svg viewport relative to the nearest <svg> ancestor's user coordinate system. If present,
it overrides the element's y attribute.

Синтаксис:
  y: <length> | <percentage>;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { y: 10px; }
<p style="y: 10px">Text</p>
