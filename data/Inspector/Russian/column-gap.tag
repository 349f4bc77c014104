column-gap - Свойство CSS
=========================

Описание на русском языке не подготовлено. По-английски: Sets the gap between columns. If there
is a column rule between columns, it will appear in the middle of the gap.

Синтаксис:
  column-gap: normal | <length-percentage>;

Значения:
  normal

Пример:
p { column-gap: normal; }
<p style="column-gap: normal">Text</p>
