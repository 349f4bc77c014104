flex-grow - CSS property
========================

Sets the flex grow factor. Negative numbers are invalid.

Syntax:
  flex-grow: <number>;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { flex-grow: 1; }
<p style="flex-grow: 1">Text</p>
