columns - Свойство CSS
======================

Описание на русском языке не подготовлено. По-английски: A shorthand property which sets both
'column-width' and 'column-count'.

Синтаксис:
  columns: [ <'column-width'> || <'column-count'> ] [ / <'column-height'> ]?;

Значения:
  auto

Пример:
p { columns: auto; }
<p style="columns: auto">Text</p>
