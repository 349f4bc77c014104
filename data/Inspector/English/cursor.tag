cursor - CSS property
=====================

Allows control over cursor appearance in an element

Syntax:
  cursor: [ [ <url> [ <x> <y> ]? , ]* <cursor-predefined> ];

Values:
  alias - Indicates an alias of/shortcut to something is to be created. Often rendered as an
  arrow with a small curved arrow next to it.
  all-scroll - Indicates that the something can be scrolled in any direction. Often rendered as
  arrows pointing up, down, left, and right with a dot in the middle.
  auto - The UA determines the cursor to display based on the current context.
  cell - Indicates that a cell or set of cells may be selected. Often rendered as a thick
  plus-sign with a dot in the middle.
  col-resize - Indicates that the item/column can be resized horizontally. Often rendered as
  arrows pointing left and right with a vertical bar separating them.
  context-menu - A context menu is available for the object under the cursor. Often rendered as
  an arrow with a small menu-like graphic next to it.
  copy - Indicates something is to be copied. Often rendered as an arrow with a small plus sign
  next to it.
  crosshair - A simple crosshair (e.g., short line segments resembling a '+' sign). Often used
  to indicate a two dimensional bitmap selection mode.
  default - The platform-dependent default cursor. Often rendered as an arrow.
  e-resize - Indicates that east edge is to be moved.
  ew-resize - Indicates a bidirectional east-west resize cursor.
  grab - Indicates that something can be grabbed.
  grabbing - Indicates that something is being grabbed.
  help - Help is available for the object under the cursor. Often rendered as a question mark or
  a balloon.
  move - Indicates something is to be moved.
  ne-resize - Indicates that movement starts from north-east corner.
  nesw-resize - Indicates a bidirectional north-east/south-west cursor.
  no-drop - Indicates that the dragged item cannot be dropped at the current cursor location.
  Often rendered as a hand or pointer with a small circle with a line through it.
  none - No cursor is rendered for the element.
  not-allowed - Indicates that the requested action will not be carried out. Often rendered as a
  circle with a line through it.
  n-resize - Indicates that north edge is to be moved.
  ns-resize - Indicates a bidirectional north-south cursor.
  nw-resize - Indicates that movement starts from north-west corner.
  nwse-resize - Indicates a bidirectional north-west/south-east cursor.
  pointer - The cursor is a pointer that indicates a link.
  progress - A progress indicator. The program is performing some processing, but is different
  from 'wait' in that the user may still interact with the program. Often rendered as a spinning
  beach ball, or an arrow with a watch or hourglass.
  row-resize - Indicates that the item/row can be resized vertically. Often rendered as arrows
  pointing up and down with a horizontal bar separating them.
  se-resize - Indicates that movement starts from south-east corner.
  s-resize - Indicates that south edge is to be moved.
  sw-resize - Indicates that movement starts from south-west corner.
  text - Indicates text that may be selected. Often rendered as a vertical I-beam.
  vertical-text - Indicates vertical-text that may be selected. Often rendered as a horizontal
  I-beam.
  wait - Indicates that the program is busy and the user should wait. Often rendered as a watch
  or hourglass.
  w-resize - Indicates that west edge is to be moved.
  zoom-in - Indicates that something can be zoomed (magnified) in.
  zoom-out - Indicates that something can be zoomed (magnified) out.

Example:
p { cursor: alias; }
<p style="cursor: alias">Text</p>
