tab-size - CSS property
=======================

Determines the width of the tab character (U+0009), in space characters (U+0020), when rendered.

Syntax:
  tab-size: <integer> | <length>;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { tab-size: 10px; }
<p style="tab-size: 10px">Text</p>
