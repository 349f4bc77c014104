padding-bottom - CSS property
=============================

Shorthand property to set values for the thickness of the padding area. If left is omitted, it
is the same as right. If bottom is omitted it is the same as top, if right is omitted it is the
same as top. The value may not be negative.

Syntax:
  padding-bottom: <length-percentage [0,infinity]>;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { padding-bottom: 10px; }
<p style="padding-bottom: 10px">Text</p>
