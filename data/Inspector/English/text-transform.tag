text-transform - CSS property
=============================

Controls capitalization effects of an element's text.

Syntax:
  text-transform: none | [ capitalize | uppercase | lowercase ] || full-width || full-size-kana | math-auto;

Values:
  capitalize - Puts the first typographic letter unit of each word in titlecase.
  lowercase - Puts all letters in lowercase.
  none - No effects.
  uppercase - Puts all letters in uppercase.

Example:
p { text-transform: capitalize; }
<p style="text-transform: capitalize">Text</p>
