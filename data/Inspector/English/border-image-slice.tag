border-image-slice - CSS property
=================================

Specifies inward offsets from the top, right, bottom, and left edges of the image, dividing it
into nine regions: four corners, four edges and a middle.

Syntax:
  border-image-slice: [ <number [0,infinity]> | <percentage [0,infinity]> ]{1,4} && fill?;

Values:
  fill - Causes the middle part of the border-image to be preserved.

Example:
p { border-image-slice: fill; }
<p style="border-image-slice: fill">Text</p>
