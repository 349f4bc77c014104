mask-size - Свойство CSS
========================

Описание на русском языке не подготовлено. По-английски: Specifies the size of the mask layer
images.

Синтаксис:
  mask-size: <bg-size>#;

Значения:
  auto
  contain
  cover

Пример:
p { mask-size: auto; }
<p style="mask-size: auto">Text</p>
