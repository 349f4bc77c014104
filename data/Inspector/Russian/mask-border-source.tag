mask-border-source - Свойство CSS
=================================

Описание на русском языке не подготовлено. По-английски: The mask-border-source CSS property
specifies the source image used to create an element's mask border. The mask-border-slice
property is used to divide the source image into regions, which are then dynamically applied to
the final mask border.

Синтаксис:
  mask-border-source: none | <image>;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { mask-border-source: url(image.png); }
<p style="mask-border-source: url(image.png)">Text</p>
