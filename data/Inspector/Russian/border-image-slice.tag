border-image-slice - Свойство CSS
=================================

Описание на русском языке не подготовлено. По-английски: Specifies inward offsets from the top,
right, bottom, and left edges of the image, dividing it into nine regions: four corners, four
edges and a middle.

Синтаксис:
  border-image-slice: [ <number [0,infinity]> | <percentage [0,infinity]> ]{1,4} && fill?;

Значения:
  fill

Пример:
p { border-image-slice: fill; }
<p style="border-image-slice: fill">Text</p>
