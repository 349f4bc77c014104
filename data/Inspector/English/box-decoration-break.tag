box-decoration-break - CSS property
===================================

Specifies whether individual boxes are treated as broken pieces of one continuous box, or
whether each box is individually wrapped with the border and padding.

Syntax:
  box-decoration-break: slice | clone;

Values:
  clone - Each box is independently wrapped with the border and padding.
  slice - The effect is as though the element were rendered with no breaks present, and then
  sliced by the breaks afterward.

Example:
p { box-decoration-break: clone; }
<p style="box-decoration-break: clone">Text</p>
