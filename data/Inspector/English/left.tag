left - CSS property
===================

Specifies how far an absolutely positioned box's left margin edge is offset to the right of the
left edge of the box's 'containing block'.

Syntax:
  left: auto | <length-percentage> | <anchor()> | <anchor-size()>;

Values:
  auto - For non-replaced elements, the effect of this value depends on which of related
  properties have the value 'auto' as well

Example:
p { left: auto; }
<p style="left: auto">Text</p>
