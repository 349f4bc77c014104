border-image-source - Свойство CSS
==================================

Описание на русском языке не подготовлено. По-английски: Specifies an image to use instead of
the border styles given by the 'border-style' properties and as an additional background layer
for the element. If the value is 'none' or if the image cannot be displayed, the border styles
will be used.

Синтаксис:
  border-image-source: none | <image>;

Значения:
  none

Пример:
p { border-image-source: none; }
<p style="border-image-source: none">Text</p>
