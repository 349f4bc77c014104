clip-rule - Свойство CSS
========================

Описание на русском языке не подготовлено. По-английски: Indicates the algorithm which is to be
used to determine what parts of the canvas are included inside the shape.

Синтаксис:
  clip-rule: nonzero | evenodd;

Значения:
  evenodd
  nonzero

Пример:
p { clip-rule: evenodd; }
<p style="clip-rule: evenodd">Text</p>
