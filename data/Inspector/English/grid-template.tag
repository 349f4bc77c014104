grid-template - CSS property
============================

Shorthand for setting grid-template-columns, grid-template-rows, and grid-template-areas in a
single declaration.

Syntax:
  grid-template: none | [ <'grid-template-rows'> / <'grid-template-columns'> ] | [ <line-names>? <string> <track-size>? <line-names>? ]+ [ / <explicit-track-list> ]?;

Values:
  none - Sets all three properties to their initial values.
  min-content - Represents the largest min-content contribution of the grid items occupying the
  grid track.
  max-content - Represents the largest max-content contribution of the grid items occupying the
  grid track.
  auto - As a maximum, identical to 'max-content'. As a minimum, represents the largest minimum
  size (as specified by min-width/min-height) of the grid items occupying the grid track.
  subgrid - Sets 'grid-template-rows' and 'grid-template-columns' to 'subgrid', and
  'grid-template-areas' to its initial value.
  minmax() - Defines a size range greater than or equal to min and less than or equal to max.
  repeat() - Represents a repeated fragment of the track list, allowing a large number of
  columns or rows that exhibit a recurring pattern to be written in a more compact form.

Example:
p { grid-template: none; }
<p style="grid-template: none">Text</p>
