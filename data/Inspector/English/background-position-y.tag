background-position-y - CSS property
====================================

If background images have been specified, this property specifies their initial position (after
any resizing) within their corresponding background positioning area.

Syntax:
  background-position-y: [ center | [ [ top | bottom | y-start | y-end ]? <length-percentage>? ]! ]#;

Values:
  bottom - Equivalent to '100%' for the vertical position if one or two values are given,
  otherwise specifies the bottom edge as the origin for the next offset.
  center - Equivalent to '50%' ('left 50%') for the horizontal position if the horizontal
  position is not otherwise specified, or '50%' ('top 50%') for the vertical position if it is.
  top - Equivalent to '0%' for the vertical position if one or two values are given, otherwise
  specifies the top edge as the origin for the next offset.

Example:
p { background-position-y: bottom; }
<p style="background-position-y: bottom">Text</p>
