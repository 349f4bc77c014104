color-interpolation-filters - CSS property
==========================================

Specifies the color space for imaging operations performed via filter effects.

Syntax:
  color-interpolation-filters: auto | sRGB | linearRGB;

Values:
  auto - Color operations are not required to occur in a particular color space.
  linearRGB - Color operations should occur in the linearized RGB color space.
  sRGB - Color operations should occur in the sRGB color space.

Example:
p { color-interpolation-filters: auto; }
<p style="color-interpolation-filters: auto">Text</p>
