vector-effect - CSS property
============================

The vector-effect CSS property suppresses specific transformation effects in SVG, thus
permitting effects like a road on a map staying the same width no matter how the map is zoomed,
or allowing a diagram key to retain its position and size regardless of other transforms. It can
only be used with SVG elements that accept the vector-effect attribute. When used, the CSS value
overrides any values of the element's vector-effect attribute.

Syntax:
  vector-effect: none | non-scaling-stroke | non-scaling-size | non-rotation | fixed-position;

Values:
  none
  non-scaling-stroke
  non-scaling-size
  non-rotation
  fixed-position

Example:
p { vector-effect: none; }
<p style="vector-effect: none">Text</p>
