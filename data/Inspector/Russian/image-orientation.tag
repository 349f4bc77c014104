image-orientation - Свойство CSS
================================

Описание на русском языке не подготовлено. По-английски: Specifies an orthogonal rotation to be
applied to an image before it is laid out.

Синтаксис:
  image-orientation: from-image | <angle> | [ <angle>? flip ];

Значения:
  flip
  from-image

Пример:
p { image-orientation: flip; }
<p style="image-orientation: flip">Text</p>
