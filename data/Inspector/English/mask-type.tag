mask-type - CSS property
========================

Defines whether the content of the <mask> element is treated as as luminance mask or alpha mask.

Syntax:
  mask-type: luminance | alpha;

Values:
  alpha - Indicates that the alpha values of the mask should be used.
  luminance - Indicates that the luminance values of the mask should be used.

Example:
p { mask-type: alpha; }
<p style="mask-type: alpha">Text</p>
