kerning - CSS property
======================

Indicates whether the user agent should adjust inter-glyph spacing based on kerning tables that
are included in the relevant font or instead disable auto-kerning and set inter-character
spacing to a specific length.

Syntax:
  kerning: value;

Values:
  auto - Indicates that the user agent should adjust inter-glyph spacing based on kerning tables
  that are included in the font that will be used.

Example:
p { kerning: auto; }
<p style="kerning: auto">Text</p>
