stroke - CSS property
=====================

Paints along the outline of the given graphical element.

Syntax:
  stroke: <paint>;

Values:
  url() - A URL reference to a paint server element, which is an element that defines a paint
  server: 'hatch', 'linearGradient', 'mesh', 'pattern', 'radialGradient' and 'solidcolor'.
  none - No paint is applied in this layer.

Example:
p { stroke: none; }
<p style="stroke: none">Text</p>
