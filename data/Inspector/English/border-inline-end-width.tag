border-inline-end-width - CSS property
======================================

Logical 'border-right-width'. Mapping depends on the parent element's 'writing-mode',
'direction', and 'text-orientation'.

Syntax:
  border-inline-end-width: <'border-top-width'>;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { border-inline-end-width: inherit; }
<p style="border-inline-end-width: inherit">Text</p>
