font-size-adjust - CSS property
===============================

Preserves the readability of text when font fallback occurs by adjusting the font-size so that
the x-height is the same regardless of the font used.

Syntax:
  font-size-adjust: none | [ ex-height | cap-height | ch-width | ic-width | ic-height ]? [ from-font | <number> ];

Values:
  none - Do not preserve the font's x-height.

Example:
p { font-size-adjust: none; }
<p style="font-size-adjust: none">Text</p>
