padding-inline-end - CSS property
=================================

Logical 'padding-right'. Mapping depends on the parent element's 'writing-mode', 'direction',
and 'text-orientation'.

Syntax:
  padding-inline-end: <'padding-top'>;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { padding-inline-end: inherit; }
<p style="padding-inline-end: inherit">Text</p>
