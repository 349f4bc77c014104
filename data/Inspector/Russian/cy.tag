cy - Свойство CSS
=================

Описание на русском языке не подготовлено. По-английски: The cy CSS property defines the y-axis
center point of an SVG circle or ellipse elements. If present, it overrides the element's cy
attribute.

Синтаксис:
  cy: <length> | <percentage>;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { cy: 10px; }
<p style="cy: 10px">Text</p>
