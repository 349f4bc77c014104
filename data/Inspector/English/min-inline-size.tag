min-inline-size - CSS property
==============================

Minimal size of an element in the direction specified by 'writing-mode'.

Syntax:
  min-inline-size: <'min-width'>;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { min-inline-size: inherit; }
<p style="min-inline-size: inherit">Text</p>
