border-image-repeat - CSS property
==================================

Specifies how the images for the sides and the middle part of the border image are scaled and
tiled. If the second keyword is absent, it is assumed to be the same as the first.

Syntax:
  border-image-repeat: [ stretch | repeat | round | space ]{1,2};

Values:
  repeat - The image is tiled (repeated) to fill the area.
  round - The image is tiled (repeated) to fill the area. If it does not fill the area with a
  whole number of tiles, the image is rescaled so that it does.
  space - The image is tiled (repeated) to fill the area. If it does not fill the area with a
  whole number of tiles, the extra space is distributed around the tiles.
  stretch - The image is stretched to fill the area.

Example:
p { border-image-repeat: repeat; }
<p style="border-image-repeat: repeat">Text</p>
