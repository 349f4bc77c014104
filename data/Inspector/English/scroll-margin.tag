scroll-margin - CSS property
============================

The scroll-margin property is a shorthand property which sets all of the scroll-margin
longhands, assigning values much like the margin property does for the margin-* longhands.

Syntax:
  scroll-margin: <length>{1,4};

Values:
  Takes values of the kinds given in the syntax.

Example:
p { scroll-margin: 10px; }
<p style="scroll-margin: 10px">Text</p>
