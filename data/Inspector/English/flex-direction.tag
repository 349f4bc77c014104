flex-direction - CSS property
=============================

Specifies how flex items are placed in the flex container, by setting the direction of the flex
container's main axis.

Syntax:
  flex-direction: row | row-reverse | column | column-reverse;

Values:
  column - The flex container's main axis has the same orientation as the block axis of the
  current writing mode.
  column-reverse - Same as 'column', except the main-start and main-end directions are swapped.
  row - The flex container's main axis has the same orientation as the inline axis of the
  current writing mode.
  row-reverse - Same as 'row', except the main-start and main-end directions are swapped.

Example:
p { flex-direction: column; }
<p style="flex-direction: column">Text</p>
