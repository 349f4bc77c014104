gap - CSS property
==================

The gap CSS property is a shorthand property for row-gap and column-gap specifying the gutters
between grid rows and columns.

Syntax:
  gap: <'row-gap'> <'column-gap'>?;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { gap: inherit; }
<p style="gap: inherit">Text</p>
