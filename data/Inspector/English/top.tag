top - CSS property
==================

Specifies how far an absolutely positioned box's top margin edge is offset below the top edge of
the box's 'containing block'.

Syntax:
  top: auto | <length-percentage> | <anchor()> | <anchor-size()>;

Values:
  auto - For non-replaced elements, the effect of this value depends on which of related
  properties have the value 'auto' as well

Example:
p { top: auto; }
<p style="top: auto">Text</p>
