min-block-size - CSS property
=============================

Minimal size of an element in the direction opposite that of the direction specified by
'writing-mode'.

Syntax:
  min-block-size: <'min-width'>;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { min-block-size: inherit; }
<p style="min-block-size: inherit">Text</p>
