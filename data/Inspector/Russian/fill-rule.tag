fill-rule - Свойство CSS
========================

Описание на русском языке не подготовлено. По-английски: Indicates the algorithm (or winding
rule) which is to be used to determine what parts of the canvas are included inside the shape.

Синтаксис:
  fill-rule: nonzero | evenodd;

Значения:
  evenodd
  nonzero

Пример:
p { fill-rule: evenodd; }
<p style="fill-rule: evenodd">Text</p>
