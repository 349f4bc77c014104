border-right-width - CSS property
=================================

Sets the thickness of the right border.

Syntax:
  border-right-width: <line-width>;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { border-right-width: inherit; }
<p style="border-right-width: inherit">Text</p>
