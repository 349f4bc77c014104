grid-row-end - Свойство CSS
===========================

Описание на русском языке не подготовлено. По-английски: Determine a grid item's size and
location within the grid by contributing a line, a span, or nothing (automatic) to its grid
placement.

Синтаксис:
  grid-row-end: <grid-line>;

Значения:
  auto
  span

Пример:
p { grid-row-end: auto; }
<p style="grid-row-end: auto">Text</p>
