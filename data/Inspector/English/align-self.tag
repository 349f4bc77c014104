align-self - CSS property
=========================

Allows the default alignment along the cross axis to be overridden for individual flex items.

Syntax:
  align-self: auto | normal | stretch | <baseline-position> | <overflow-position>? <self-position> | anchor-center;

Values:
  auto - Computes to the value of 'align-items' on the element's parent, or 'stretch' if the
  element has no parent. On absolutely positioned elements, it computes to itself.
  normal
  self-end
  self-start
  baseline - If the flex item's inline axis is the same as the cross axis, this value is
  identical to 'flex-start'. Otherwise, it participates in baseline alignment.
  center - The flex item's margin box is centered in the cross axis within the line.
  flex-end - The cross-end margin edge of the flex item is placed flush with the cross-end edge
  of the line.
  flex-start - The cross-start margin edge of the flex item is placed flush with the cross-start
  edge of the line.
  stretch - If the cross size property of the flex item computes to auto, and neither of the
  cross-axis margins are auto, the flex item is stretched.
  first baseline
  last baseline
  safe
  unsafe

Example:
p { align-self: auto; }
<p style="align-self: auto">Text</p>
