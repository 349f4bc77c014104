background-position-x - CSS property
====================================

If background images have been specified, this property specifies their initial position (after
any resizing) within their corresponding background positioning area.

Syntax:
  background-position-x: [ center | [ [ left | right | x-start | x-end ]? <length-percentage>? ]! ]#;

Values:
  center - Equivalent to '50%' ('left 50%') for the horizontal position if the horizontal
  position is not otherwise specified, or '50%' ('top 50%') for the vertical position if it is.
  left - Equivalent to '0%' for the horizontal position if one or two values are given,
  otherwise specifies the left edge as the origin for the next offset.
  right - Equivalent to '100%' for the horizontal position if one or two values are given,
  otherwise specifies the right edge as the origin for the next offset.

Example:
p { background-position-x: center; }
<p style="background-position-x: center">Text</p>
