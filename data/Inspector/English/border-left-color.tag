border-left-color - CSS property
================================

Sets the color of the left border.

Syntax:
  border-left-color: <color>;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { border-left-color: navy; }
<p style="border-left-color: navy">Text</p>
