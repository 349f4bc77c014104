overflow-wrap - CSS property
============================

Specifies whether the UA may break within a word to prevent overflow when an
otherwise-unbreakable string is too long to fit within the line box.

Syntax:
  overflow-wrap: normal | break-word | anywhere;

Values:
  break-word - An otherwise unbreakable sequence of characters may be broken at an arbitrary
  point if there are no otherwise-acceptable break points in the line.
  normal - Lines may break only at allowed break points.
  anywhere - There is a soft wrap opportunity around every typographic character unit, including
  around any punctuation character or preserved white spaces, or in the middle of words,
  disregarding any prohibition against line breaks, even those introduced by characters with the
  GL, WJ, or ZWJ line breaking classes or mandated by the word-break property.

Example:
p { overflow-wrap: break-word; }
<p style="overflow-wrap: break-word">Text</p>
