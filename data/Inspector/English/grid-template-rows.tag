grid-template-rows - CSS property
=================================

specifies, as a space-separated track list, the line names and track sizing functions of the
grid.

Syntax:
  grid-template-rows: none | <track-list> | <auto-track-list> | subgrid <line-name-list>?;

Values:
  none - There is no explicit grid; any rows/columns will be implicitly generated.
  min-content - Represents the largest min-content contribution of the grid items occupying the
  grid track.
  max-content - Represents the largest max-content contribution of the grid items occupying the
  grid track.
  auto - As a maximum, identical to 'max-content'. As a minimum, represents the largest minimum
  size (as specified by min-width/min-height) of the grid items occupying the grid track.
  subgrid - Indicates that the grid will align to its parent grid in that axis.
  minmax() - Defines a size range greater than or equal to min and less than or equal to max.
  repeat() - Represents a repeated fragment of the track list, allowing a large number of
  columns or rows that exhibit a recurring pattern to be written in a more compact form.

Example:
p { grid-template-rows: none; }
<p style="grid-template-rows: none">Text</p>
