padding - CSS property
======================

Shorthand property to set values for the thickness of the padding area. If left is omitted, it
is the same as right. If bottom is omitted it is the same as top, if right is omitted it is the
same as top. The value may not be negative.

Syntax:
  padding: <'padding-top'>{1,4};

Values:
  Takes values of the kinds given in the syntax.

Example:
p { padding: 5px 10px; }
<p style="padding: 5px 10px">Text</p>
