box-align - CSS property
========================

The box-align CSS property specifies how an element aligns its contents across its layout in a
perpendicular direction. The effect of the property is only visible if there is extra space in
the box.

Syntax:
  box-align: start | center | end | baseline | stretch;

Values:
  start
  center
  end
  baseline
  stretch

Example:
p { box-align: start; }
<p style="box-align: start">Text</p>
