max-lines - CSS property
========================

The max-lines property forces a break after a set number of lines

Syntax:
  max-lines: none | <integer>;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { max-lines: 2; }
<p style="max-lines: 2">Text</p>
