border-right - CSS property
===========================

Shorthand property for setting border width, style and color

Syntax:
  border-right: <line-width> || <line-style> || <color>;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { border-right: 1px solid black; }
<p style="border-right: 1px solid black">Text</p>
