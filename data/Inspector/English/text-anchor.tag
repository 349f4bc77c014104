text-anchor - CSS property
==========================

Used to align (start-, middle- or end-alignment) a string of text relative to a given point.

Syntax:
  text-anchor: start | middle | end;

Values:
  end - The rendered characters are aligned such that the end of the resulting rendered text is
  at the initial current text position.
  middle - The rendered characters are aligned such that the geometric middle of the resulting
  rendered text is at the initial current text position.
  start - The rendered characters are aligned such that the start of the resulting rendered text
  is at the initial current text position.

Example:
p { text-anchor: end; }
<p style="text-anchor: end">Text</p>
