right - CSS property
====================

Specifies how far an absolutely positioned box's right margin edge is offset to the left of the
right edge of the box's 'containing block'.

Syntax:
  right: auto | <length-percentage> | <anchor()> | <anchor-size()>;

Values:
  auto - For non-replaced elements, the effect of this value depends on which of related
  properties have the value 'auto' as well

Example:
p { right: auto; }
<p style="right: auto">Text</p>
