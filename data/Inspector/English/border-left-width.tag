border-left-width - CSS property
================================

Sets the thickness of the left border.

Syntax:
  border-left-width: <line-width>;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { border-left-width: inherit; }
<p style="border-left-width: inherit">Text</p>
