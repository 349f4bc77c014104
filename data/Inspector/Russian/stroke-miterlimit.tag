stroke-miterlimit - Свойство CSS
================================

Описание на русском языке не подготовлено. По-английски: When two line segments meet at a sharp
angle and miter joins have been specified for 'stroke-linejoin', it is possible for the miter to
extend far beyond the thickness of the line stroking the path.

Синтаксис:
  stroke-miterlimit: <number>;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { stroke-miterlimit: 1; }
<p style="stroke-miterlimit: 1">Text</p>
