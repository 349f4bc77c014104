stroke-miterlimit - CSS property
================================

When two line segments meet at a sharp angle and miter joins have been specified for
'stroke-linejoin', it is possible for the miter to extend far beyond the thickness of the line
stroking the path.

Syntax:
  stroke-miterlimit: <number>;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { stroke-miterlimit: 1; }
<p style="stroke-miterlimit: 1">Text</p>
