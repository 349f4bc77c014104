border-inline-start-color - CSS property
========================================

Logical 'border-left-color'. Mapping depends on the parent element's 'writing-mode',
'direction', and 'text-orientation'.

Syntax:
  border-inline-start-color: <'border-top-color'>;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { border-inline-start-color: inherit; }
<p style="border-inline-start-color: inherit">Text</p>
