mask-origin - CSS property
==========================

Specifies the mask positioning area.

Syntax:
  mask-origin: <coord-box>#;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { mask-origin: inherit; }
<p style="mask-origin: inherit">Text</p>
