offset-inline-start - CSS property
==================================

Logical 'left'. Mapping depends on the parent element's 'writing-mode', 'direction', and
'text-orientation'.

Syntax:
  offset-inline-start: value;

Values:
  auto - For non-replaced elements, the effect of this value depends on which of related
  properties have the value 'auto' as well.

Example:
p { offset-inline-start: auto; }
<p style="offset-inline-start: auto">Text</p>
