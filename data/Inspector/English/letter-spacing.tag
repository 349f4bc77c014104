letter-spacing - CSS property
=============================

Specifies the minimum, maximum, and optimal spacing between grapheme clusters.

Syntax:
  letter-spacing: normal | <length>;

Values:
  normal - The spacing is the normal spacing for the current font. It is typically zero-length.

Example:
p { letter-spacing: normal; }
<p style="letter-spacing: normal">Text</p>
