border-inline-end-color - CSS property
======================================

Logical 'border-right-color'. Mapping depends on the parent element's 'writing-mode',
'direction', and 'text-orientation'.

Syntax:
  border-inline-end-color: <'border-top-color'>;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { border-inline-end-color: inherit; }
<p style="border-inline-end-color: inherit">Text</p>
