font-synthesis-small-caps - CSS property
========================================

The font-synthesis-small-caps CSS property lets you specify whether or not the browser may
synthesize small-caps typeface when it is missing in a font family. Small-caps glyphs typically
use the form of uppercase letters but are reduced to the size of lowercase letters.

Syntax:
  font-synthesis-small-caps: auto | none;

Values:
  auto
  none

Example:
p { font-synthesis-small-caps: auto; }
<p style="font-synthesis-small-caps: auto">Text</p>
