text-decoration - Свойство CSS
==============================

Оформление текста линиями: подчёркивание, надчёркивание, зачёркивание.

Синтаксис:
  text-decoration: <'text-decoration-line'> || <'text-decoration-style'> || <'text-decoration-color'> || <'text-decoration-thickness'>;

Значения:
  dashed
  dotted
  double
  line-through
  none
  overline
  solid
  underline
  wavy

Пример:
p { text-decoration: dashed; }
<p style="text-decoration: dashed">Text</p>
