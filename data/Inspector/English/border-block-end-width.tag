border-block-end-width - CSS property
=====================================

Logical 'border-bottom-width'. Mapping depends on the parent element's 'writing-mode',
'direction', and 'text-orientation'.

Syntax:
  border-block-end-width: <'border-top-width'>;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { border-block-end-width: inherit; }
<p style="border-block-end-width: inherit">Text</p>
