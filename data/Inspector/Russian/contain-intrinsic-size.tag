contain-intrinsic-size - Свойство CSS
=====================================

Описание на русском языке не подготовлено. По-английски: Size of an element when the element is
subject to size containment.

Синтаксис:
  contain-intrinsic-size: [ auto? [ none | <length> ] ]{1,2};

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { contain-intrinsic-size: 10px; }
<p style="contain-intrinsic-size: 10px">Text</p>
