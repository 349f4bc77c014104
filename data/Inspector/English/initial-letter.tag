initial-letter - CSS property
=============================

The initial-letter CSS property specifies styling for dropped, raised, and sunken initial
letters.

Syntax:
  initial-letter: normal | [ <number> <integer>? ];

Values:
  Takes values of the kinds given in the syntax.

Example:
p { initial-letter: 2; }
<p style="initial-letter: 2">Text</p>
