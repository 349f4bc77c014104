motion - CSS property
=====================

Shorthand property for setting 'motion-path', 'motion-offset' and 'motion-rotation'.

Syntax:
  motion: value;

Values:
  none - No motion path gets created.
  path() - Defines an SVG path as a string, with optional 'fill-rule' as the first argument.
  auto - Indicates that the object is rotated by the angle of the direction of the motion path.
  reverse - Indicates that the object is rotated by the angle of the direction of the motion
  path plus 180 degrees.

Example:
p { motion: none; }
<p style="motion: none">Text</p>
