row-gap - CSS property
======================

The row-gap CSS property specifies the gutter between grid rows.

Syntax:
  row-gap: normal | <length-percentage>;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { row-gap: 10px; }
<p style="row-gap: 10px">Text</p>
