border-top-width - CSS property
===============================

Sets the thickness of the top border.

Syntax:
  border-top-width: <line-width>;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { border-top-width: inherit; }
<p style="border-top-width: inherit">Text</p>
