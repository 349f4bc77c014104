box-orient - CSS property
=========================

The box-orient CSS property specifies whether an element lays out its contents horizontally or
vertically.

Syntax:
  box-orient: horizontal | vertical | inline-axis | block-axis | inherit;

Values:
  horizontal
  vertical
  inline-axis
  block-axis
  inherit

Example:
p { box-orient: horizontal; }
<p style="box-orient: horizontal">Text</p>
