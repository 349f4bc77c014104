mask-image - Свойство CSS
=========================

Описание на русском языке не подготовлено. По-английски: Sets the mask layer image of an
element.

Синтаксис:
  mask-image: <mask-reference>#;

Значения:
  none
  url()

Пример:
p { mask-image: none; }
<p style="mask-image: none">Text</p>
