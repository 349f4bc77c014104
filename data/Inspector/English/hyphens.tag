hyphens - CSS property
======================

Controls whether hyphenation is allowed to create more break opportunities within a line of
text.

Syntax:
  hyphens: none | manual | auto;

Values:
  auto - Conditional hyphenation characters inside a word, if present, take priority over
  automatic resources when determining hyphenation points within the word.
  manual - Words are only broken at line breaks where there are characters inside the word that
  suggest line break opportunities
  none - Words are not broken at line breaks, even if characters inside the word suggest line
  break points.

Example:
p { hyphens: auto; }
<p style="hyphens: auto">Text</p>
