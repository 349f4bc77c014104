flex-flow - CSS property
========================

Specifies how flexbox items are placed in the flexbox.

Syntax:
  flex-flow: <'flex-direction'> || <'flex-wrap'>;

Values:
  column - The flex container's main axis has the same orientation as the block axis of the
  current writing mode.
  column-reverse - Same as 'column', except the main-start and main-end directions are swapped.
  nowrap - The flex container is single-line.
  row - The flex container's main axis has the same orientation as the inline axis of the
  current writing mode.
  row-reverse - Same as 'row', except the main-start and main-end directions are swapped.
  wrap - The flexbox is multi-line.
  wrap-reverse - Same as 'wrap', except the cross-start and cross-end directions are swapped.

Example:
p { flex-flow: column; }
<p style="flex-flow: column">Text</p>
