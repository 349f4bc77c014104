forced-color-adjust - CSS property
==================================

Allows authors to opt certain elements out of forced colors mode. This then restores the control
of those values to CSS

Syntax:
  forced-color-adjust: auto | none | preserve-parent-color;

Values:
  auto
  none
  preserve-parent-color

Example:
p { forced-color-adjust: auto; }
<p style="forced-color-adjust: auto">Text</p>
