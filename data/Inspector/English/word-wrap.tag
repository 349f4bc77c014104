word-wrap - CSS property
========================

Specifies whether the UA may break within a word to prevent overflow when an
otherwise-unbreakable string is too long to fit.

Syntax:
  word-wrap: normal | break-word;

Values:
  break-word - An otherwise unbreakable sequence of characters may be broken at an arbitrary
  point if there are no otherwise-acceptable break points in the line.
  normal - Lines may break only at allowed break points.

Example:
p { word-wrap: break-word; }
<p style="word-wrap: break-word">Text</p>
