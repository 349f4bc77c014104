column-wrap - CSS property
==========================



Syntax:
  column-wrap: auto | nowrap | wrap;

Values:
  auto
  nowrap
  wrap

Example:
p { column-wrap: auto; }
<p style="column-wrap: auto">Text</p>
