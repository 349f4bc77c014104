image-resolution - CSS property
===============================

The image-resolution property specifies the intrinsic resolution of all raster images used in or
on the element. It affects both content images (e.g. replaced elements and generated content)
and decorative images (such as background-image). The intrinsic resolution of an image is used
to determine the image’s intrinsic dimensions.

Syntax:
  image-resolution: [ from-image || <resolution> ] && snap?;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { image-resolution: inherit; }
<p style="image-resolution: inherit">Text</p>
