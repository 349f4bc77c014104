offset-block-start - CSS property
=================================

Logical 'top'. Mapping depends on the parent element's 'writing-mode', 'direction', and
'text-orientation'.

Syntax:
  offset-block-start: value;

Values:
  auto - For non-replaced elements, the effect of this value depends on which of related
  properties have the value 'auto' as well.

Example:
p { offset-block-start: auto; }
<p style="offset-block-start: auto">Text</p>
