x - CSS property
================

The x CSS property defines the x-axis coordinate of the top left corner of the SVG rect shape,
image image, foreignObject viewport or nested svg viewport relative to the nearest <svg>
ancestor's user coordinate system. If present, it overrides the element's x attribute.

Syntax:
  x: <length> | <percentage>;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { x: 10px; }
<p style="x: 10px">Text</p>
