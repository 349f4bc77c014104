font-size - Свойство CSS
========================

Размер шрифта.

Синтаксис:
  font-size: <absolute-size> | <relative-size> | <length-percentage [0,infinity]> | math;

Значения:
  large
  larger
  medium
  small
  smaller
  x-large
  x-small
  xx-large
  xx-small

Пример:
p { font-size: large; }
<p style="font-size: large">Text</p>
