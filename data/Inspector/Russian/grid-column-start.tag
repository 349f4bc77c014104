grid-column-start - Свойство CSS
================================

Описание на русском языке не подготовлено. По-английски: Determine a grid item's size and
location within the grid by contributing a line, a span, or nothing (automatic) to its grid
placement.

Синтаксис:
  grid-column-start: <grid-line>;

Значения:
  auto
  span

Пример:
p { grid-column-start: auto; }
<p style="grid-column-start: auto">Text</p>
