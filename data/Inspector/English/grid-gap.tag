grid-gap - CSS property
=======================

Shorthand that specifies the gutters between grid columns and grid rows in one declaration.
Replaced by 'gap' property.

Syntax:
  grid-gap: <'grid-row-gap'> <'grid-column-gap'>?;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { grid-gap: inherit; }
<p style="grid-gap: inherit">Text</p>
