border-top-style - CSS property
===============================

Sets the style of the top border.

Syntax:
  border-top-style: <line-style>;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { border-top-style: inherit; }
<p style="border-top-style: inherit">Text</p>
