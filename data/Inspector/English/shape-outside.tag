shape-outside - CSS property
============================

Specifies an orthogonal rotation to be applied to an image before it is laid out.

Syntax:
  shape-outside: none | [ <shape-box> || <basic-shape> ] | <image>;

Values:
  margin-box - The background is painted within (clipped to) the margin box.
  none - The float area is unaffected.

Example:
p { shape-outside: margin-box; }
<p style="shape-outside: margin-box">Text</p>
