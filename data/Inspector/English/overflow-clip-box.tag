overflow-clip-box - CSS property
================================

The overflow-clip-box CSS property specifies relative to which box the clipping happens when
there is an overflow. It is short hand for the overflow-clip-box-inline and
overflow-clip-box-block properties.

Syntax:
  overflow-clip-box: padding-box | content-box;

Values:
  padding-box
  content-box

Example:
p { overflow-clip-box: padding-box; }
<p style="overflow-clip-box: padding-box">Text</p>
