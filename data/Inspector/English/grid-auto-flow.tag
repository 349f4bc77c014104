grid-auto-flow - CSS property
=============================

Controls how the auto-placement algorithm works, specifying exactly how auto-placed items get
flowed into the grid.

Syntax:
  grid-auto-flow: [ row | column ] || dense;

Values:
  row - The auto-placement algorithm places items by filling each row in turn, adding new rows
  as necessary.
  column - The auto-placement algorithm places items by filling each column in turn, adding new
  columns as necessary.
  dense - If specified, the auto-placement algorithm uses a "dense" packing algorithm, which
  attempts to fill in holes earlier in the grid if smaller items come up later.

Example:
p { grid-auto-flow: row; }
<p style="grid-auto-flow: row">Text</p>
