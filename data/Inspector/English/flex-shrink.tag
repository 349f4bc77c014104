flex-shrink - CSS property
==========================

Sets the flex shrink factor. Negative numbers are invalid.

Syntax:
  flex-shrink: <number>;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { flex-shrink: 1; }
<p style="flex-shrink: 1">Text</p>
