border-bottom-color - CSS property
==================================

Sets the color of the bottom border.

Syntax:
  border-bottom-color: <'border-top-color'>;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { border-bottom-color: inherit; }
<p style="border-bottom-color: inherit">Text</p>
