table-layout - Свойство CSS
===========================

Описание на русском языке не подготовлено. По-английски: Controls the algorithm used to lay out
the table cells, rows, and columns.

Синтаксис:
  table-layout: auto | fixed;

Значения:
  auto
  fixed

Пример:
p { table-layout: auto; }
<p style="table-layout: auto">Text</p>
