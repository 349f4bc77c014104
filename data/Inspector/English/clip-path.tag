clip-path - CSS property
========================

Specifies a clipping path where everything inside the path is visible and everything outside is
clipped out.

Syntax:
  clip-path: <clip-source> | [ <basic-shape> || <geometry-box> ] | none;

Values:
  none - No clipping path gets created.
  url() - References a <clipPath> element to create a clipping path.

Example:
p { clip-path: none; }
<p style="clip-path: none">Text</p>
