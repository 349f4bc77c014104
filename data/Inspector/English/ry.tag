ry - CSS property
=================

The ry CSS property defines the y-axis, or vertical, radius of an SVG ellipse and the vertical
curve of the corners of an SVG rect rectangle. If present, it overrides the shape's ry
attribute.

Syntax:
  ry: <length> | <percentage>;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { ry: 10px; }
<p style="ry: 10px">Text</p>
