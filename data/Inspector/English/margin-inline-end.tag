margin-inline-end - CSS property
================================

Logical 'margin-right'. Mapping depends on the parent element's 'writing-mode', 'direction', and
'text-orientation'.

Syntax:
  margin-inline-end: <'margin-top'>;

Values:
  auto

Example:
p { margin-inline-end: auto; }
<p style="margin-inline-end: auto">Text</p>
