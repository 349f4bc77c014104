bottom - CSS property
=====================

Specifies how far an absolutely positioned box's bottom margin edge is offset above the bottom
edge of the box's 'containing block'.

Syntax:
  bottom: auto | <length-percentage> | <anchor()> | <anchor-size()>;

Values:
  auto - For non-replaced elements, the effect of this value depends on which of related
  properties have the value 'auto' as well

Example:
p { bottom: auto; }
<p style="bottom: auto">Text</p>
