contain-intrinsic-size - CSS property
=====================================

Size of an element when the element is subject to size containment.

Syntax:
  contain-intrinsic-size: [ auto? [ none | <length> ] ]{1,2};

Values:
  Takes values of the kinds given in the syntax.

Example:
p { contain-intrinsic-size: 10px; }
<p style="contain-intrinsic-size: 10px">Text</p>
