grid-column - Свойство CSS
==========================

Описание на русском языке не подготовлено. По-английски: Shorthand for 'grid-column-start' and
'grid-column-end'.

Синтаксис:
  grid-column: <grid-line> [ / <grid-line> ]?;

Значения:
  auto
  span

Пример:
p { grid-column: auto; }
<p style="grid-column: auto">Text</p>
