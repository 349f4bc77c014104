padding-block-end - CSS property
================================

Logical 'padding-bottom'. Mapping depends on the parent element's 'writing-mode', 'direction',
and 'text-orientation'.

Syntax:
  padding-block-end: <'padding-top'>;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { padding-block-end: inherit; }
<p style="padding-block-end: inherit">Text</p>
