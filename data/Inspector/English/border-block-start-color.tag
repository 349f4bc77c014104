border-block-start-color - CSS property
=======================================

Logical 'border-top-color'. Mapping depends on the parent element's 'writing-mode', 'direction',
and 'text-orientation'.

Syntax:
  border-block-start-color: <'border-top-color'>;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { border-block-start-color: inherit; }
<p style="border-block-start-color: inherit">Text</p>
