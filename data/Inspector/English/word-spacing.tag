word-spacing - CSS property
===========================

Specifies additional spacing between "words".

Syntax:
  word-spacing: normal | <length>;

Values:
  normal - No additional spacing is applied. Computes to zero.

Example:
p { word-spacing: normal; }
<p style="word-spacing: normal">Text</p>
