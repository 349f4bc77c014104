font-synthesis-style - CSS property
===================================

The font-synthesis-style CSS property lets you specify whether or not the browser may synthesize
the oblique typeface when it is missing in a font family.

Syntax:
  font-synthesis-style: auto | none;

Values:
  auto
  none

Example:
p { font-synthesis-style: auto; }
<p style="font-synthesis-style: auto">Text</p>
