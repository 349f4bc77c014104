empty-cells - CSS property
==========================

In the separated borders model, this property controls the rendering of borders and backgrounds
around cells that have no visible content.

Syntax:
  empty-cells: show | hide;

Values:
  hide - No borders or backgrounds are drawn around/behind empty cells.
  show - Borders and backgrounds are drawn around/behind empty cells (like normal cells).

Example:
p { empty-cells: hide; }
<p style="empty-cells: hide">Text</p>
