background-image - CSS property
===============================

Sets the background image(s) of an element.

Syntax:
  background-image: <bg-image>#;

Values:
  none - Counts as an image layer but draws nothing.

Example:
p { background-image: url(back.png); }
<p style="background-image: url(back.png)">Text</p>
