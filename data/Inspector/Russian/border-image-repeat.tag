border-image-repeat - Свойство CSS
==================================

Описание на русском языке не подготовлено. По-английски: Specifies how the images for the sides
and the middle part of the border image are scaled and tiled. If the second keyword is absent,
it is assumed to be the same as the first.

Синтаксис:
  border-image-repeat: [ stretch | repeat | round | space ]{1,2};

Значения:
  repeat
  round
  space
  stretch

Пример:
p { border-image-repeat: repeat; }
<p style="border-image-repeat: repeat">Text</p>
