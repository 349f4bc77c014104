mask-border-slice - Свойство CSS
================================

Описание на русском языке не подготовлено. По-английски: The mask-border-slice CSS property
divides the image specified by mask-border-source into regions. These regions are used to form
the components of an element's mask border.

Синтаксис:
  mask-border-slice: <number-percentage>{1,4} fill?;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { mask-border-slice: 1; }
<p style="mask-border-slice: 1">Text</p>
