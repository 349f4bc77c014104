border-right-color - CSS property
=================================

Sets the color of the right border.

Syntax:
  border-right-color: <color>;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { border-right-color: navy; }
<p style="border-right-color: navy">Text</p>
