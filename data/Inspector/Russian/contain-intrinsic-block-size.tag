contain-intrinsic-block-size - Свойство CSS
===========================================

Описание на русском языке не подготовлено. По-английски: Block size of an element when the
element is subject to size containment.

Синтаксис:
  contain-intrinsic-block-size: auto? [ none | <length> ];

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { contain-intrinsic-block-size: 10px; }
<p style="contain-intrinsic-block-size: 10px">Text</p>
