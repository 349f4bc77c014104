grid-row-end - CSS property
===========================

Determine a grid item's size and location within the grid by contributing a line, a span, or
nothing (automatic) to its grid placement.

Syntax:
  grid-row-end: <grid-line>;

Values:
  auto - The property contributes nothing to the grid item's placement, indicating
  auto-placement, an automatic span, or a default span of one.
  span - Contributes a grid span to the grid item's placement such that the corresponding edge
  of the grid item's grid area is N lines from its opposite edge.

Example:
p { grid-row-end: auto; }
<p style="grid-row-end: auto">Text</p>
