border-left-style - CSS property
================================

Sets the style of the left border.

Syntax:
  border-left-style: <line-style>;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { border-left-style: inherit; }
<p style="border-left-style: inherit">Text</p>
