text-rendering - CSS property
=============================

The creator of SVG content might want to provide a hint to the implementation about what
tradeoffs to make as it renders text. The 'text-rendering' property provides these hints.

Syntax:
  text-rendering: auto | optimizeSpeed | optimizeLegibility | geometricPrecision;

Values:
  auto
  geometricPrecision - Indicates that the user agent shall emphasize geometric precision over
  legibility and rendering speed.
  optimizeLegibility - Indicates that the user agent shall emphasize legibility over rendering
  speed and geometric precision.
  optimizeSpeed - Indicates that the user agent shall emphasize rendering speed over legibility
  and geometric precision.

Example:
p { text-rendering: auto; }
<p style="text-rendering: auto">Text</p>
