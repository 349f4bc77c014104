stroke-linejoin - CSS property
==============================

Specifies the shape to be used at the corners of paths or basic shapes when they are stroked.

Syntax:
  stroke-linejoin: miter | miter-clip | round | bevel | arcs;

Values:
  bevel - Indicates that a bevelled corner is to be used to join path segments.
  miter - Indicates that a sharp corner is to be used to join path segments.
  round - Indicates that a round corner is to be used to join path segments.

Example:
p { stroke-linejoin: bevel; }
<p style="stroke-linejoin: bevel">Text</p>
