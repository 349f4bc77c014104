grid-column - CSS property
==========================

Shorthand for 'grid-column-start' and 'grid-column-end'.

Syntax:
  grid-column: <grid-line> [ / <grid-line> ]?;

Values:
  auto - The property contributes nothing to the grid item's placement, indicating
  auto-placement, an automatic span, or a default span of one.
  span - Contributes a grid span to the grid item's placement such that the corresponding edge
  of the grid item's grid area is N lines from its opposite edge.

Example:
p { grid-column: auto; }
<p style="grid-column: auto">Text</p>
