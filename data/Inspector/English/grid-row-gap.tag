grid-row-gap - CSS property
===========================

Specifies the gutters between grid rows. Replaced by 'row-gap' property.

Syntax:
  grid-row-gap: <length-percentage>;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { grid-row-gap: 10px; }
<p style="grid-row-gap: 10px">Text</p>
