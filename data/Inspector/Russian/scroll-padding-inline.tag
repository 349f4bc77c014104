scroll-padding-inline - Свойство CSS
====================================

Описание на русском языке не подготовлено. По-английски: The scroll-padding-inline property is a
shorthand property which sets the scroll-padding longhands for the inline dimension.

Синтаксис:
  scroll-padding-inline: [ auto | <length-percentage> ]{1,2};

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { scroll-padding-inline: 10px; }
<p style="scroll-padding-inline: 10px">Text</p>
