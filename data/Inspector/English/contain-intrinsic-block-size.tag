contain-intrinsic-block-size - CSS property
===========================================

Block size of an element when the element is subject to size containment.

Syntax:
  contain-intrinsic-block-size: auto? [ none | <length> ];

Values:
  Takes values of the kinds given in the syntax.

Example:
p { contain-intrinsic-block-size: 10px; }
<p style="contain-intrinsic-block-size: 10px">Text</p>
