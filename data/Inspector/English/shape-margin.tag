shape-margin - CSS property
===========================

Adds a margin to a 'shape-outside'. This defines a new shape that is the smallest contour that
includes all the points that are the 'shape-margin' distance outward in the perpendicular
direction from a point on the underlying shape.

Syntax:
  shape-margin: <length-percentage>;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { shape-margin: 10px; }
<p style="shape-margin: 10px">Text</p>
