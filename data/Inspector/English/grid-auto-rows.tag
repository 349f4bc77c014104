grid-auto-rows - CSS property
=============================

Specifies the size of implicitly created rows.

Syntax:
  grid-auto-rows: <track-size>+;

Values:
  min-content - Represents the largest min-content contribution of the grid items occupying the
  grid track.
  max-content - Represents the largest max-content contribution of the grid items occupying the
  grid track.
  auto - As a maximum, identical to 'max-content'. As a minimum, represents the largest minimum
  size (as specified by min-width/min-height) of the grid items occupying the grid track.
  minmax() - Defines a size range greater than or equal to min and less than or equal to max.

Example:
p { grid-auto-rows: min-content; }
<p style="grid-auto-rows: min-content">Text</p>
