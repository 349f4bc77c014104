caret-color - CSS property
==========================

Controls the color of the text insertion indicator.

Syntax:
  caret-color: auto | <color>;

Values:
  auto - The user agent selects an appropriate color for the caret. This is generally
  currentcolor, but the user agent may choose a different color to ensure good visibility and
  contrast with the surrounding content, taking into account the value of currentcolor, the
  background, shadows, and other factors.

Example:
p { caret-color: auto; }
<p style="caret-color: auto">Text</p>
