justify-content - CSS property
==============================

Aligns flex items along the main axis of the current line of the flex container.

Syntax:
  justify-content: normal | <content-distribution> | <overflow-position>? [ <content-position> | left | right ];

Values:
  center - Flex items are packed toward the center of the line.
  start - The items are packed flush to each other toward the start edge of the alignment
  container in the main axis.
  end - The items are packed flush to each other toward the end edge of the alignment container
  in the main axis.
  left - The items are packed flush to each other toward the left edge of the alignment
  container in the main axis.
  right - The items are packed flush to each other toward the right edge of the alignment
  container in the main axis.
  safe - If the size of the item overflows the alignment container, the item is instead aligned
  as if the alignment mode were start.
  unsafe - Regardless of the relative sizes of the item and alignment container, the given
  alignment value is honored.
  stretch - If the combined size of the alignment subjects is less than the size of the
  alignment container, any auto-sized alignment subjects have their size increased equally (not
  proportionally), while still respecting the constraints imposed by max-height/max-width (or
  equivalent functionality), so that the combined size exactly fills the alignment container.
  space-evenly - The items are evenly distributed within the alignment container along the main
  axis.
  flex-end - Flex items are packed toward the end of the line.
  flex-start - Flex items are packed toward the start of the line.
  space-around - Flex items are evenly distributed in the line, with half-size spaces on either
  end.
  space-between - Flex items are evenly distributed in the line.
  baseline - Specifies participation in first-baseline alignment.
  first baseline - Specifies participation in first-baseline alignment.
  last baseline - Specifies participation in last-baseline alignment.

Example:
p { justify-content: center; }
<p style="justify-content: center">Text</p>
