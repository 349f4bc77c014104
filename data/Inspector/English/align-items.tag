align-items - CSS property
==========================

Aligns flex items along the cross axis of the current line of the flex container.

Syntax:
  align-items: normal | stretch | <baseline-position> | [ <overflow-position>? <self-position> ] | anchor-center;

Values:
  baseline - If the flex item's inline axis is the same as the cross axis, this value is
  identical to 'flex-start'. Otherwise, it participates in baseline alignment.
  center - The flex item's margin box is centered in the cross axis within the line.
  flex-end - The cross-end margin edge of the flex item is placed flush with the cross-end edge
  of the line.
  flex-start - The cross-start margin edge of the flex item is placed flush with the cross-start
  edge of the line.
  stretch - If the cross size property of the flex item computes to auto, and neither of the
  cross-axis margins are auto, the flex item is stretched.
  normal
  start
  end
  self-start
  self-end
  first baseline
  last baseline
  safe
  unsafe

Example:
p { align-items: baseline; }
<p style="align-items: baseline">Text</p>
