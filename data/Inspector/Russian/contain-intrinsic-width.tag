contain-intrinsic-width - Свойство CSS
======================================

Описание на русском языке не подготовлено. По-английски: Width of an element when the element is
subject to size containment.

Синтаксис:
  contain-intrinsic-width: auto? [ none | <length> ];

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { contain-intrinsic-width: 10px; }
<p style="contain-intrinsic-width: 10px">Text</p>
