stroke-linecap - CSS property
=============================

Specifies the shape to be used at the end of open subpaths when they are stroked.

Syntax:
  stroke-linecap: butt | round | square;

Values:
  butt - Indicates that the stroke for each subpath does not extend beyond its two endpoints.
  round - Indicates that at each end of each subpath, the shape representing the stroke will be
  extended by a half circle with a radius equal to the stroke width.
  square - Indicates that at the end of each subpath, the shape representing the stroke will be
  extended by a rectangle with the same width as the stroke width and whose length is half of
  the stroke width.

Example:
p { stroke-linecap: butt; }
<p style="stroke-linecap: butt">Text</p>
