border-image-width - CSS property
=================================

The four values of 'border-image-width' specify offsets that are used to divide the border image
area into nine parts. They represent inward distances from the top, right, bottom, and left
sides of the area, respectively.

Syntax:
  border-image-width: [ <length-percentage [0,infinity]> | <number [0,infinity]> | auto ]{1,4};

Values:
  auto - The border image width is the intrinsic width or height (whichever is applicable) of
  the corresponding image slice. If the image does not have the required intrinsic dimension
  then the corresponding border-width is used instead.

Example:
p { border-image-width: auto; }
<p style="border-image-width: auto">Text</p>
