font-synthesis-weight - CSS property
====================================

The font-synthesis-weight CSS property lets you specify whether or not the browser may
synthesize the bold typeface when it is missing in a font family.

Syntax:
  font-synthesis-weight: auto | none;

Values:
  auto
  none

Example:
p { font-synthesis-weight: auto; }
<p style="font-synthesis-weight: auto">Text</p>
