scroll-margin-inline - CSS property
===================================

The scroll-margin-inline property is a shorthand property which sets the scroll-margin longhands
in the inline dimension.

Syntax:
  scroll-margin-inline: <length>{1,2};

Values:
  Takes values of the kinds given in the syntax.

Example:
p { scroll-margin-inline: 10px; }
<p style="scroll-margin-inline: 10px">Text</p>
