image-resolution - Свойство CSS
===============================

Описание на русском языке не подготовлено. По-английски: The image-resolution property specifies
the intrinsic resolution of all raster images used in or on the element. It affects both content
images (e.g. replaced elements and generated content) and decorative images (such as
background-image). The intrinsic resolution of an image is used to determine the image’s
intrinsic dimensions.

Синтаксис:
  image-resolution: [ from-image || <resolution> ] && snap?;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { image-resolution: inherit; }
<p style="image-resolution: inherit">Text</p>
