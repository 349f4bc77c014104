column-wrap - Свойство CSS
==========================



Синтаксис:
  column-wrap: auto | nowrap | wrap;

Значения:
  auto
  nowrap
  wrap

Пример:
p { column-wrap: auto; }
<p style="column-wrap: auto">Text</p>
