border-block-start-width - CSS property
=======================================

Logical 'border-top-width'. Mapping depends on the parent element's 'writing-mode', 'direction',
and 'text-orientation'.

Syntax:
  border-block-start-width: <'border-top-width'>;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { border-block-start-width: inherit; }
<p style="border-block-start-width: inherit">Text</p>
