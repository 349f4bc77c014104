border-bottom-width - CSS property
==================================

Sets the thickness of the bottom border.

Syntax:
  border-bottom-width: <line-width>;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { border-bottom-width: inherit; }
<p style="border-bottom-width: inherit">Text</p>
