grid-area - CSS property
========================

Determine a grid item's size and location within the grid by contributing a line, a span, or
nothing (automatic) to its grid placement. Shorthand for 'grid-row-start', 'grid-column-start',
'grid-row-end', and 'grid-column-end'.

Syntax:
  grid-area: <grid-line> [ / <grid-line> ]{0,3};

Values:
  auto - The property contributes nothing to the grid item's placement, indicating
  auto-placement, an automatic span, or a default span of one.
  span - Contributes a grid span to the grid item's placement such that the corresponding edge
  of the grid item's grid area is N lines from its opposite edge.

Example:
p { grid-area: auto; }
<p style="grid-area: auto">Text</p>
