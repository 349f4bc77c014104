mask-border-mode - CSS property
===============================

The mask-border-mode CSS property specifies the blending mode used in a mask border.

Syntax:
  mask-border-mode: luminance | alpha;

Values:
  luminance
  alpha

Example:
p { mask-border-mode: luminance; }
<p style="mask-border-mode: luminance">Text</p>
