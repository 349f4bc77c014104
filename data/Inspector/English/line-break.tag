line-break - CSS property
=========================

Specifies what set of line breaking restrictions are in effect within the element.

Syntax:
  line-break: auto | loose | normal | strict | anywhere;

Values:
  auto - The UA determines the set of line-breaking restrictions to use for CJK scripts, and it
  may vary the restrictions based on the length of the line; e.g., use a less restrictive set of
  line-break rules for short lines.
  loose - Breaks text using the least restrictive set of line-breaking rules. Typically used for
  short lines, such as in newspapers.
  normal - Breaks text using the most common set of line-breaking rules.
  strict - Breaks CJK scripts using a more restrictive set of line-breaking rules than 'normal'.
  anywhere - There is a soft wrap opportunity around every typographic character unit, including
  around any punctuation character or preserved white spaces, or in the middle of words,
  disregarding any prohibition against line breaks, even those introduced by characters with the
  GL, WJ, or ZWJ line breaking classes or mandated by the word-break property.

Example:
p { line-break: auto; }
<p style="line-break: auto">Text</p>
