scroll-padding-block - CSS property
===================================

The scroll-padding-block property is a shorthand property which sets the scroll-padding
longhands for the block dimension.

Syntax:
  scroll-padding-block: [ auto | <length-percentage> ]{1,2};

Values:
  Takes values of the kinds given in the syntax.

Example:
p { scroll-padding-block: 10px; }
<p style="scroll-padding-block: 10px">Text</p>
