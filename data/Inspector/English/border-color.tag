border-color - CSS property
===========================

The color of the border around all four edges of an element.

Syntax:
  border-color: <color>{1,4};

Values:
  Takes values of the kinds given in the syntax.

Example:
p { border-color: navy; }
<p style="border-color: navy">Text</p>
