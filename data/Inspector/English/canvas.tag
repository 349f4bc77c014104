<canvas> - HTML element
=======================

The canvas element provides scripts with a resolution-dependent bitmap canvas, which can be used
for rendering graphs, game graphics, art, or other visual images on the fly.

Syntax:
  <canvas>...</canvas>

Attributes:
  height - The height of the coordinate space in CSS pixels. Defaults to 150.
  moz-opaque - Lets the canvas know whether or not translucency will be a factor. If the canvas
  knows there's no translucency, painting performance can be optimized. This is only supported
  by Mozilla-based browsers; use the standardized `canvas.getContext('2d', { alpha: false })`
  method returns a drawing context on the canvas, or null if the context identifier is not
  supported.") instead.
  width - The width of the coordinate space in CSS pixels. Defaults to 300.

Besides these, the element takes the global attributes (id, class, style, title, lang, on...
events).

Example:
<canvas>Text</canvas>
