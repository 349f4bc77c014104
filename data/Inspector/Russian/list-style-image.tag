list-style-image - Свойство CSS
===============================

Описание на русском языке не подготовлено. По-английски: Sets the image that will be used as the
list item marker. When the image is available, it will replace the marker set with the
'list-style-type' marker.

Синтаксис:
  list-style-image: <image> | none;

Значения:
  none

Пример:
p { list-style-image: none; }
<p style="list-style-image: none">Text</p>
