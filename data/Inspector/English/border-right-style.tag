border-right-style - CSS property
=================================

Sets the style of the right border.

Syntax:
  border-right-style: <line-style>;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { border-right-style: inherit; }
<p style="border-right-style: inherit">Text</p>
