motion-path - CSS property
==========================

Specifies the motion path the element gets positioned at.

Syntax:
  motion-path: value;

Values:
  none - No motion path gets created.
  path() - Defines an SVG path as a string, with optional 'fill-rule' as the first argument.

Example:
p { motion-path: none; }
<p style="motion-path: none">Text</p>
