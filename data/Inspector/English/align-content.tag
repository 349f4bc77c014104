align-content - CSS property
============================

Aligns a flex container's lines within the flex container when there is extra space in the
cross-axis, similar to how 'justify-content' aligns individual items within the main-axis.

Syntax:
  align-content: normal | <baseline-position> | <content-distribution> | <overflow-position>? <content-position>;

Values:
  center - Lines are packed toward the center of the flex container.
  flex-end - Lines are packed toward the end of the flex container.
  flex-start - Lines are packed toward the start of the flex container.
  space-around - Lines are evenly distributed in the flex container, with half-size spaces on
  either end.
  space-between - Lines are evenly distributed in the flex container.
  stretch - Lines stretch to take up the remaining space.
  start
  end
  normal
  baseline
  first baseline
  last baseline
  space-evenly
  safe
  unsafe

Example:
p { align-content: center; }
<p style="align-content: center">Text</p>
