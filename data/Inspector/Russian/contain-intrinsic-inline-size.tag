contain-intrinsic-inline-size - Свойство CSS
============================================

Описание на русском языке не подготовлено. По-английски: Inline size of an element when the
element is subject to size containment.

Синтаксис:
  contain-intrinsic-inline-size: auto? [ none | <length> ];

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { contain-intrinsic-inline-size: 10px; }
<p style="contain-intrinsic-inline-size: 10px">Text</p>
