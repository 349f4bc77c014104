reading-flow - Свойство CSS
===========================



Синтаксис:
  reading-flow: normal | source-order | flex-visual | flex-flow | grid-rows | grid-columns | grid-order;

Значения:
  normal
  source-order
  flex-visual
  flex-flow
  grid-rows
  grid-columns
  grid-order

Пример:
p { reading-flow: normal; }
<p style="reading-flow: normal">Text</p>
