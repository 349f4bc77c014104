outline-color - CSS property
============================

The color of the outline.

Syntax:
  outline-color: auto | <color>;

Values:
  invert - Performs a color inversion on the pixels on the screen.

Example:
p { outline-color: invert; }
<p style="outline-color: invert">Text</p>
