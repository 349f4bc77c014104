scroll-padding - CSS property
=============================

The scroll-padding property is a shorthand property which sets all of the scroll-padding
longhands, assigning values much like the padding property does for the padding-* longhands.

Syntax:
  scroll-padding: [ auto | <length-percentage> ]{1,4};

Values:
  Takes values of the kinds given in the syntax.

Example:
p { scroll-padding: 10px; }
<p style="scroll-padding: 10px">Text</p>
