offset-block-end - CSS property
===============================

Logical 'bottom'. Mapping depends on the parent element's 'writing-mode', 'direction', and
'text-orientation'.

Syntax:
  offset-block-end: value;

Values:
  auto - For non-replaced elements, the effect of this value depends on which of related
  properties have the value 'auto' as well.

Example:
p { offset-block-end: auto; }
<p style="offset-block-end: auto">Text</p>
