offset-inline-end - CSS property
================================

Logical 'right'. Mapping depends on the parent element's 'writing-mode', 'direction', and
'text-orientation'.

Syntax:
  offset-inline-end: value;

Values:
  auto - For non-replaced elements, the effect of this value depends on which of related
  properties have the value 'auto' as well.

Example:
p { offset-inline-end: auto; }
<p style="offset-inline-end: auto">Text</p>
