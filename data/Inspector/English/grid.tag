grid - CSS property
===================

The grid CSS property is a shorthand property that sets all of the explicit grid properties
('grid-template-rows', 'grid-template-columns', and 'grid-template-areas'), and all the implicit
grid properties ('grid-auto-rows', 'grid-auto-columns', and 'grid-auto-flow'), in a single
declaration.

Syntax:
  grid: <'grid-template'> | <'grid-template-rows'> / [ auto-flow && dense? ] <'grid-auto-columns'>? | [ auto-flow && dense? ] <'grid-auto-rows'>? / <'grid-template-columns'>;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { grid: inherit; }
<p style="grid: inherit">Text</p>
