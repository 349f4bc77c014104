reading-flow - CSS property
===========================



Syntax:
  reading-flow: normal | source-order | flex-visual | flex-flow | grid-rows | grid-columns | grid-order;

Values:
  normal
  source-order
  flex-visual
  flex-flow
  grid-rows
  grid-columns
  grid-order

Example:
p { reading-flow: normal; }
<p style="reading-flow: normal">Text</p>
