border-block-start-style - CSS property
=======================================

Logical 'border-top-style'. Mapping depends on the parent element's 'writing-mode', 'direction',
and 'text-orientation'.

Syntax:
  border-block-start-style: <'border-top-style'>;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { border-block-start-style: inherit; }
<p style="border-block-start-style: inherit">Text</p>
