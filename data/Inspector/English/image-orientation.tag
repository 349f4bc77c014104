image-orientation - CSS property
================================

Specifies an orthogonal rotation to be applied to an image before it is laid out.

Syntax:
  image-orientation: from-image | <angle> | [ <angle>? flip ];

Values:
  flip - After rotating by the precededing angle, the image is flipped horizontally. Defaults to
  0deg if the angle is ommitted.
  from-image - If the image has an orientation specified in its metadata, such as EXIF, this
  value computes to the angle that the metadata specifies is necessary to correctly orient the
  image.

Example:
p { image-orientation: flip; }
<p style="image-orientation: flip">Text</p>
