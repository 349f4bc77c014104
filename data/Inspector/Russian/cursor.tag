cursor - Свойство CSS
=====================

Вид указателя мыши над элементом.

Синтаксис:
  cursor: [ [ <url> [ <x> <y> ]? , ]* <cursor-predefined> ];

Значения:
  alias
  all-scroll
  auto
  cell
  col-resize
  context-menu
  copy
  crosshair
  default
  e-resize
  ew-resize
  grab
  grabbing
  help
  move
  ne-resize
  nesw-resize
  no-drop
  none
  not-allowed
  n-resize
  ns-resize
  nw-resize
  nwse-resize
  pointer
  progress
  row-resize
  se-resize
  s-resize
  sw-resize
  text
  vertical-text
  wait
  w-resize
  zoom-in
  zoom-out

Пример:
p { cursor: alias; }
<p style="cursor: alias">Text</p>
