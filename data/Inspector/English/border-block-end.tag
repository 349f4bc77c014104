border-block-end - CSS property
===============================

Logical 'border-bottom'. Mapping depends on the parent element's 'writing-mode', 'direction',
and 'text-orientation'.

Syntax:
  border-block-end: <'border-top-width'> || <'border-top-style'> || <color>;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { border-block-end: navy; }
<p style="border-block-end: navy">Text</p>
