box-decoration-break - Свойство CSS
===================================

Описание на русском языке не подготовлено. По-английски: Specifies whether individual boxes are
treated as broken pieces of one continuous box, or whether each box is individually wrapped with
the border and padding.

Синтаксис:
  box-decoration-break: slice | clone;

Значения:
  clone
  slice

Пример:
p { box-decoration-break: clone; }
<p style="box-decoration-break: clone">Text</p>
