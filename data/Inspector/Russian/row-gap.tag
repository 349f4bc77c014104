row-gap - Свойство CSS
======================

Описание на русском языке не подготовлено. По-английски: The row-gap CSS property specifies the
gutter between grid rows.

Синтаксис:
  row-gap: normal | <length-percentage>;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { row-gap: 10px; }
<p style="row-gap: 10px">Text</p>
