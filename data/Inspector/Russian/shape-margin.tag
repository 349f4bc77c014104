shape-margin - Свойство CSS
===========================

Описание на русском языке не подготовлено. По-английски: Adds a margin to a 'shape-outside'.
This defines a new shape that is the smallest contour that includes all the points that are the
'shape-margin' distance outward in the perpendicular direction from a point on the underlying
shape.

Синтаксис:
  shape-margin: <length-percentage>;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { shape-margin: 10px; }
<p style="shape-margin: 10px">Text</p>
