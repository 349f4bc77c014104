column-count - CSS property
===========================

Describes the optimal number of columns into which the content of the element will be flowed.

Syntax:
  column-count: <integer> | auto;

Values:
  auto - Determines the number of columns by the 'column-width' property and the element width.

Example:
p { column-count: auto; }
<p style="column-count: auto">Text</p>
