box-direction - CSS property
============================

The box-direction CSS property specifies whether a box lays out its contents normally (from the
top or left edge), or in reverse (from the bottom or right edge).

Syntax:
  box-direction: normal | reverse | inherit;

Values:
  normal
  reverse
  inherit

Example:
p { box-direction: normal; }
<p style="box-direction: normal">Text</p>
