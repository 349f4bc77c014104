word-break - CSS property
=========================

Specifies line break opportunities for non-CJK scripts.

Syntax:
  word-break: normal | break-all | keep-all | break-word | auto-phrase;

Values:
  break-all - Lines may break between any two grapheme clusters for non-CJK scripts.
  keep-all - Block characters can no longer create implied break points.
  normal - Breaks non-CJK scripts according to their own rules.

Example:
p { word-break: break-all; }
<p style="word-break: break-all">Text</p>
