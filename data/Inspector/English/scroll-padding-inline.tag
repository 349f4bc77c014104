scroll-padding-inline - CSS property
====================================

The scroll-padding-inline property is a shorthand property which sets the scroll-padding
longhands for the inline dimension.

Syntax:
  scroll-padding-inline: [ auto | <length-percentage> ]{1,2};

Values:
  Takes values of the kinds given in the syntax.

Example:
p { scroll-padding-inline: 10px; }
<p style="scroll-padding-inline: 10px">Text</p>
