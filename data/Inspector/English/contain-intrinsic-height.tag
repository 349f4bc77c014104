contain-intrinsic-height - CSS property
=======================================

Height of an element when the element is subject to size containment.

Syntax:
  contain-intrinsic-height: auto? [ none | <length> ];

Values:
  Takes values of the kinds given in the syntax.

Example:
p { contain-intrinsic-height: 10px; }
<p style="contain-intrinsic-height: 10px">Text</p>
