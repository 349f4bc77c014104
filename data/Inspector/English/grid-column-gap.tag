grid-column-gap - CSS property
==============================

Specifies the gutters between grid columns. Replaced by 'column-gap' property.

Syntax:
  grid-column-gap: <length-percentage>;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { grid-column-gap: 10px; }
<p style="grid-column-gap: 10px">Text</p>
