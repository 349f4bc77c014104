box-lines - Свойство CSS
========================

Описание на русском языке не подготовлено. По-английски: The box-lines CSS property determines
whether the box may have a single or multiple lines (rows for horizontally oriented boxes,
columns for vertically oriented boxes).

Синтаксис:
  box-lines: single | multiple;

Значения:
  single
  multiple

Пример:
p { box-lines: single; }
<p style="box-lines: single">Text</p>
