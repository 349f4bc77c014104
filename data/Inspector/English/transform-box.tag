transform-box - CSS property
============================

The transform-box CSS property defines the layout box to which the transform and
transform-origin properties relate.

Syntax:
  transform-box: content-box | border-box | fill-box | stroke-box | view-box;

Values:
  content-box
  border-box
  fill-box
  stroke-box
  view-box

Example:
p { transform-box: content-box; }
<p style="transform-box: content-box">Text</p>
