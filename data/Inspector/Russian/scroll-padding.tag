scroll-padding - Свойство CSS
=============================

Описание на русском языке не подготовлено. По-английски: The scroll-padding property is a
shorthand property which sets all of the scroll-padding longhands, assigning values much like
the padding property does for the padding-* longhands.

Синтаксис:
  scroll-padding: [ auto | <length-percentage> ]{1,4};

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { scroll-padding: 10px; }
<p style="scroll-padding: 10px">Text</p>
