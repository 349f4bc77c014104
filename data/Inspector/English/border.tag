border - CSS property
=====================

Shorthand property for setting border width, style, and color.

Syntax:
  border: <line-width> || <line-style> || <color>;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { border: 1px solid black; }
<p style="border: 1px solid black">Text</p>
