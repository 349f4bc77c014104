flex-flow - Свойство CSS
========================

Описание на русском языке не подготовлено. По-английски: Specifies how flexbox items are placed
in the flexbox.

Синтаксис:
  flex-flow: <'flex-direction'> || <'flex-wrap'>;

Значения:
  column
  column-reverse
  nowrap
  row
  row-reverse
  wrap
  wrap-reverse

Пример:
p { flex-flow: column; }
<p style="flex-flow: column">Text</p>
