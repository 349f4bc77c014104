motion-rotation - CSS property
==============================

Defines the direction of the element while positioning along the motion path.

Syntax:
  motion-rotation: value;

Values:
  auto - Indicates that the object is rotated by the angle of the direction of the motion path.
  reverse - Indicates that the object is rotated by the angle of the direction of the motion
  path plus 180 degrees.

Example:
p { motion-rotation: auto; }
<p style="motion-rotation: auto">Text</p>
