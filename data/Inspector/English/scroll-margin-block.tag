scroll-margin-block - CSS property
==================================

The scroll-margin-block property is a shorthand property which sets the scroll-margin longhands
in the block dimension.

Syntax:
  scroll-margin-block: <length>{1,2};

Values:
  Takes values of the kinds given in the syntax.

Example:
p { scroll-margin-block: 10px; }
<p style="scroll-margin-block: 10px">Text</p>
