x - Свойство CSS
================

Описание на русском языке не подготовлено. По-английски: The x CSS property defines the x-axis
coordinate of the top left corner of the SVG rect shape, image image, foreignObject viewport or
nested svg viewport relative to the nearest <svg> ancestor's user coordinate system. If present,
it overrides the element's x attribute.

Синтаксис:
  x: <length> | <percentage>;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { x: 10px; }
<p style="x: 10px">Text</p>
