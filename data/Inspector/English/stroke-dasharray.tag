stroke-dasharray - CSS property
===============================

Controls the pattern of dashes and gaps used to stroke paths.

Syntax:
  stroke-dasharray: none | <dasharray>;

Values:
  none - Indicates that no dashing is used.

Example:
p { stroke-dasharray: none; }
<p style="stroke-dasharray: none">Text</p>
