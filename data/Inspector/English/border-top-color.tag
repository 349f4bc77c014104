border-top-color - CSS property
===============================

Sets the color of the top border.

Syntax:
  border-top-color: <color>;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { border-top-color: navy; }
<p style="border-top-color: navy">Text</p>
