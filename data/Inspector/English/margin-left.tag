margin-left - CSS property
==========================

Shorthand property to set values for the thickness of the margin area. If left is omitted, it is
the same as right. If bottom is omitted it is the same as top, if right is omitted it is the
same as top. Negative values for margin properties are allowed, but there may be
implementation-specific limits..

Syntax:
  margin-left: <length-percentage> | auto | <anchor-size()>;

Values:
  auto

Example:
p { margin-left: auto; }
<p style="margin-left: auto">Text</p>
