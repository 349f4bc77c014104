border-image-width - Свойство CSS
=================================

Описание на русском языке не подготовлено. По-английски: The four values of 'border-image-width'
specify offsets that are used to divide the border image area into nine parts. They represent
inward distances from the top, right, bottom, and left sides of the area, respectively.

Синтаксис:
  border-image-width: [ <length-percentage [0,infinity]> | <number [0,infinity]> | auto ]{1,4};

Значения:
  auto

Пример:
p { border-image-width: auto; }
<p style="border-image-width: auto">Text</p>
