grid-row - Свойство CSS
=======================

Описание на русском языке не подготовлено. По-английски: Shorthand for 'grid-row-start' and
'grid-row-end'.

Синтаксис:
  grid-row: <grid-line> [ / <grid-line> ]?;

Значения:
  auto
  span

Пример:
p { grid-row: auto; }
<p style="grid-row: auto">Text</p>
