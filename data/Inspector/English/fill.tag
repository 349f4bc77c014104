fill - CSS property
===================

Paints the interior of the given graphical element.

Syntax:
  fill: <paint>;

Values:
  url() - A URL reference to a paint server element, which is an element that defines a paint
  server: 'hatch', 'linearGradient', 'mesh', 'pattern', 'radialGradient' and 'solidcolor'.
  none - No paint is applied in this layer.

Example:
p { fill: none; }
<p style="fill: none">Text</p>
