initial-letter-align - CSS property
===================================

The initial-letter-align CSS property specifies the alignment of initial letters within a
paragraph.

Syntax:
  initial-letter-align: [ auto | alphabetic | hanging | ideographic ];

Values:
  Takes values of the kinds given in the syntax.

Example:
p { initial-letter-align: inherit; }
<p style="initial-letter-align: inherit">Text</p>
