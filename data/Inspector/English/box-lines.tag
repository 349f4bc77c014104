box-lines - CSS property
========================

The box-lines CSS property determines whether the box may have a single or multiple lines (rows
for horizontally oriented boxes, columns for vertically oriented boxes).

Syntax:
  box-lines: single | multiple;

Values:
  single
  multiple

Example:
p { box-lines: single; }
<p style="box-lines: single">Text</p>
