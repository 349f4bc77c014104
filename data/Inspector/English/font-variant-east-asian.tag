font-variant-east-asian - CSS property
======================================

Allows control of glyph substitute and positioning in East Asian text.

Syntax:
  font-variant-east-asian: normal | [ <east-asian-variant-values> || <east-asian-width-values> || ruby ];

Values:
  full-width - Enables rendering of full-width variants.
  jis04 - Enables rendering of JIS04 forms.
  jis78 - Enables rendering of JIS78 forms.
  jis83 - Enables rendering of JIS83 forms.
  jis90 - Enables rendering of JIS90 forms.
  normal - None of the features are enabled.
  proportional-width - Enables rendering of proportionally-spaced variants.
  ruby - Enables display of ruby variant glyphs.
  simplified - Enables rendering of simplified forms.
  traditional - Enables rendering of traditional forms.

Example:
p { font-variant-east-asian: full-width; }
<p style="font-variant-east-asian: full-width">Text</p>
