contain-intrinsic-height - Свойство CSS
=======================================

Описание на русском языке не подготовлено. По-английски: Height of an element when the element
is subject to size containment.

Синтаксис:
  contain-intrinsic-height: auto? [ none | <length> ];

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { contain-intrinsic-height: 10px; }
<p style="contain-intrinsic-height: 10px">Text</p>
