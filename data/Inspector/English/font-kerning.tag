font-kerning - CSS property
===========================

Kerning is the contextual adjustment of inter-glyph spacing. This property controls metric
kerning, kerning that utilizes adjustment data contained in the font.

Syntax:
  font-kerning: auto | normal | none;

Values:
  auto - Specifies that kerning is applied at the discretion of the user agent.
  none - Specifies that kerning is not applied.
  normal - Specifies that kerning is applied.

Example:
p { font-kerning: auto; }
<p style="font-kerning: auto">Text</p>
