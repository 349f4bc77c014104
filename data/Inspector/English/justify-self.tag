justify-self - CSS property
===========================

Defines the way of justifying a box inside its container along the appropriate axis.

Syntax:
  justify-self: auto | normal | stretch | <baseline-position> | <overflow-position>? [ <self-position> | left | right ] | anchor-center;

Values:
  auto
  normal
  end
  start
  flex-end - "Flex items are packed toward the end of the line."
  flex-start - "Flex items are packed toward the start of the line."
  self-end - The item is packed flush to the edge of the alignment container of the end side of
  the item, in the appropriate axis.
  self-start - The item is packed flush to the edge of the alignment container of the start side
  of the item, in the appropriate axis..
  center - The items are packed flush to each other toward the center of the of the alignment
  container.
  left
  right
  baseline
  first baseline
  last baseline
  stretch - If the cross size property of the flex item computes to auto, and neither of the
  cross-axis margins are auto, the flex item is stretched.
  save
  unsave

Example:
p { justify-self: auto; }
<p style="justify-self: auto">Text</p>
