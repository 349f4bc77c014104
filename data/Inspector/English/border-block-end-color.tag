border-block-end-color - CSS property
=====================================

Logical 'border-bottom-color'. Mapping depends on the parent element's 'writing-mode',
'direction', and 'text-orientation'.

Syntax:
  border-block-end-color: <'border-top-color'>;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { border-block-end-color: inherit; }
<p style="border-block-end-color: inherit">Text</p>
