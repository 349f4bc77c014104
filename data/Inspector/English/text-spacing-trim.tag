text-spacing-trim - CSS property
================================

The text-spacing-trim CSS property controls the internal spacing set on Chinese/Japanese/Korean
(CJK) punctuation characters between adjacent characters (kerning) and at the start or end of
text lines.

Syntax:
  text-spacing-trim: space-all | normal | space-first | trim-start;

Values:
  space-all
  normal
  space-first
  trim-start

Example:
p { text-spacing-trim: space-all; }
<p style="text-spacing-trim: space-all">Text</p>
