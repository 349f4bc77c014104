paint-order - CSS property
==========================

Controls the order that the three paint operations that shapes and text are rendered with: their
fill, their stroke and any markers they might have.

Syntax:
  paint-order: normal | [ fill || stroke || markers ];

Values:
  fill
  markers
  normal - The element is painted with the standard order of painting operations: the 'fill' is
  painted first, then its 'stroke' and finally its markers.
  stroke

Example:
p { paint-order: fill; }
<p style="paint-order: fill">Text</p>
