r - Свойство CSS
================

Описание на русском языке не подготовлено. По-английски: The r CSS property defines the radius
of a circle. It can only be used with the SVG circle element. If present, it overrides the
circle's r attribute.

Синтаксис:
  r: <length> | <percentage>;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { r: 10px; }
<p style="r: 10px">Text</p>
