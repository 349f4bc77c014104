border-bottom - CSS property
============================

Shorthand property for setting border width, style and color.

Syntax:
  border-bottom: <line-width> || <line-style> || <color>;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { border-bottom: 1px solid black; }
<p style="border-bottom: 1px solid black">Text</p>
