shape-image-threshold - Свойство CSS
====================================

Описание на русском языке не подготовлено. По-английски: Defines the alpha channel threshold
used to extract the shape using an image. A value of 0.5 means that the shape will enclose all
the pixels that are more than 50% opaque.

Синтаксис:
  shape-image-threshold: <opacity-value>;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { shape-image-threshold: inherit; }
<p style="shape-image-threshold: inherit">Text</p>
