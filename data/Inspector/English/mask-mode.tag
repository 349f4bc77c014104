mask-mode - CSS property
========================

Indicates whether the mask layer image is treated as luminance mask or alpha mask.

Syntax:
  mask-mode: <masking-mode>#;

Values:
  alpha - Alpha values of the mask layer image should be used as the mask values.
  auto - Use alpha values if 'mask-image' is an image, luminance if a <mask> element or a CSS
  image.
  luminance - Luminance values of the mask layer image should be used as the mask values.

Example:
p { mask-mode: alpha; }
<p style="mask-mode: alpha">Text</p>
