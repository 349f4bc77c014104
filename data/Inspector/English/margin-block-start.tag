margin-block-start - CSS property
=================================

Logical 'margin-top'. Mapping depends on the parent element's 'writing-mode', 'direction', and
'text-orientation'.

Syntax:
  margin-block-start: <'margin-top'>;

Values:
  auto

Example:
p { margin-block-start: auto; }
<p style="margin-block-start: auto">Text</p>
