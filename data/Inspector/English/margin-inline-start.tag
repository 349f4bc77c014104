margin-inline-start - CSS property
==================================

Logical 'margin-left'. Mapping depends on the parent element's 'writing-mode', 'direction', and
'text-orientation'.

Syntax:
  margin-inline-start: <'margin-top'>;

Values:
  auto

Example:
p { margin-inline-start: auto; }
<p style="margin-inline-start: auto">Text</p>
