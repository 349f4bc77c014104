background-color - CSS property
===============================

Sets the background color of an element.

Syntax:
  background-color: <color>;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { background-color: navy; }
<p style="background-color: navy">Text</p>
