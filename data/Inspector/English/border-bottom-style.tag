border-bottom-style - CSS property
==================================

Sets the style of the bottom border.

Syntax:
  border-bottom-style: <line-style>;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { border-bottom-style: inherit; }
<p style="border-bottom-style: inherit">Text</p>
