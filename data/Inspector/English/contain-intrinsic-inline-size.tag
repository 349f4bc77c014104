contain-intrinsic-inline-size - CSS property
============================================

Inline size of an element when the element is subject to size containment.

Syntax:
  contain-intrinsic-inline-size: auto? [ none | <length> ];

Values:
  Takes values of the kinds given in the syntax.

Example:
p { contain-intrinsic-inline-size: 10px; }
<p style="contain-intrinsic-inline-size: 10px">Text</p>
