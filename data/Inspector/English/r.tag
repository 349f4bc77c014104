r - CSS property
================

The r CSS property defines the radius of a circle. It can only be used with the SVG circle
element. If present, it overrides the circle's r attribute.

Syntax:
  r: <length> | <percentage>;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { r: 10px; }
<p style="r: 10px">Text</p>
