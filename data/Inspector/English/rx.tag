rx - CSS property
=================

The rx CSS property defines the x-axis, or horizontal, radius of an SVG ellipse and the
horizontal curve of the corners of an SVG rect rectangle. If present, it overrides the shape's
rx attribute.

Syntax:
  rx: <length> | <percentage>;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { rx: 10px; }
<p style="rx: 10px">Text</p>
