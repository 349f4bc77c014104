font-synthesis-position - CSS property
======================================

The font-synthesis-position CSS property lets you specify whether or not a browser may
synthesize the subscript and superscript "position" typefaces when they are missing in a font
family, while using font-variant-position to set the positions.

Syntax:
  font-synthesis-position: auto | none;

Values:
  auto
  none

Example:
p { font-synthesis-position: auto; }
<p style="font-synthesis-position: auto">Text</p>
