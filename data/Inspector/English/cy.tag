cy - CSS property
=================

The cy CSS property defines the y-axis center point of an SVG circle or ellipse elements. If
present, it overrides the element's cy attribute.

Syntax:
  cy: <length> | <percentage>;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { cy: 10px; }
<p style="cy: 10px">Text</p>
