color - CSS property
====================

Sets the color of an element's text

Syntax:
  color: <color>;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { color: navy; }
<p style="color: navy">Text</p>
