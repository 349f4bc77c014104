grid-row - CSS property
=======================

Shorthand for 'grid-row-start' and 'grid-row-end'.

Syntax:
  grid-row: <grid-line> [ / <grid-line> ]?;

Values:
  auto - The property contributes nothing to the grid item's placement, indicating
  auto-placement, an automatic span, or a default span of one.
  span - Contributes a grid span to the grid item's placement such that the corresponding edge
  of the grid item's grid area is N lines from its opposite edge.

Example:
p { grid-row: auto; }
<p style="grid-row: auto">Text</p>
