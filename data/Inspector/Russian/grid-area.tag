grid-area - Свойство CSS
========================

Описание на русском языке не подготовлено. По-английски: Determine a grid item's size and
location within the grid by contributing a line, a span, or nothing (automatic) to its grid
placement. Shorthand for 'grid-row-start', 'grid-column-start', 'grid-row-end', and
'grid-column-end'.

Синтаксис:
  grid-area: <grid-line> [ / <grid-line> ]{0,3};

Значения:
  auto
  span

Пример:
p { grid-area: auto; }
<p style="grid-area: auto">Text</p>
