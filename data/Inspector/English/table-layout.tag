table-layout - CSS property
===========================

Controls the algorithm used to lay out the table cells, rows, and columns.

Syntax:
  table-layout: auto | fixed;

Values:
  auto - Use any automatic table layout algorithm.
  fixed - Use the fixed table layout algorithm.

Example:
p { table-layout: auto; }
<p style="table-layout: auto">Text</p>
