caption-side - CSS property
===========================

Specifies the position of the caption box with respect to the table box.

Syntax:
  caption-side: top | bottom;

Values:
  bottom - Positions the caption box below the table box.
  top - Positions the caption box above the table box.

Example:
p { caption-side: bottom; }
<p style="caption-side: bottom">Text</p>
