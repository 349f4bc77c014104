shape-rendering - CSS property
==============================

Provides hints about what tradeoffs to make as it renders vector graphics elements such as
<path> elements and basic shapes such as circles and rectangles.

Syntax:
  shape-rendering: auto | optimizeSpeed | crispEdges | geometricPrecision;

Values:
  auto - Suppresses aural rendering.
  crispEdges - Emphasize the contrast between clean edges of artwork over rendering speed and
  geometric precision.
  geometricPrecision - Emphasize geometric precision over speed and crisp edges.
  optimizeSpeed - Emphasize rendering speed over geometric precision and crisp edges.

Example:
p { shape-rendering: auto; }
<p style="shape-rendering: auto">Text</p>
