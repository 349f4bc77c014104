margin-block-end - CSS property
===============================

Logical 'margin-bottom'. Mapping depends on the parent element's 'writing-mode', 'direction',
and 'text-orientation'.

Syntax:
  margin-block-end: <'margin-top'>;

Values:
  auto

Example:
p { margin-block-end: auto; }
<p style="margin-block-end: auto">Text</p>
