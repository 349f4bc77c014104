contain-intrinsic-width - CSS property
======================================

Width of an element when the element is subject to size containment.

Syntax:
  contain-intrinsic-width: auto? [ none | <length> ];

Values:
  Takes values of the kinds given in the syntax.

Example:
p { contain-intrinsic-width: 10px; }
<p style="contain-intrinsic-width: 10px">Text</p>
