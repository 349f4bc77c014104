scroll-padding-block - Свойство CSS
===================================

Описание на русском языке не подготовлено. По-английски: The scroll-padding-block property is a
shorthand property which sets the scroll-padding longhands for the block dimension.

Синтаксис:
  scroll-padding-block: [ auto | <length-percentage> ]{1,2};

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { scroll-padding-block: 10px; }
<p style="scroll-padding-block: 10px">Text</p>
