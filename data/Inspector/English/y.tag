y - CSS property
================

The y CSS property defines the y-axis coordinate of the top left corner of the SVG rect shape,
image image, foreignObject viewport and nested svg viewport relative to the nearest <svg>
ancestor's user coordinate system. If present, it overrides the element's y attribute.

Syntax:
  y: <length> | <percentage>;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { y: 10px; }
<p style="y: 10px">Text</p>
