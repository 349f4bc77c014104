widows - CSS property
=====================

Specifies the minimum number of line boxes of a block container that must be left in a fragment
after a break.

Syntax:
  widows: <integer>;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { widows: 2; }
<p style="widows: 2">Text</p>
