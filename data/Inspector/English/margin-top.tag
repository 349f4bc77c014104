margin-top - CSS property
=========================

Shorthand property to set values for the thickness of the margin area. If left is omitted, it is
the same as right. If bottom is omitted it is the same as top, if right is omitted it is the
same as top. Negative values for margin properties are allowed, but there may be
implementation-specific limits..

Syntax:
  margin-top: <length-percentage> | auto | <anchor-size()>;

Values:
  auto

Example:
p { margin-top: auto; }
<p style="margin-top: auto">Text</p>
