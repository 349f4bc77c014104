border-inline-start-width - CSS property
========================================

Logical 'border-left-width'. Mapping depends on the parent element's 'writing-mode',
'direction', and 'text-orientation'.

Syntax:
  border-inline-start-width: <'border-top-width'>;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { border-inline-start-width: inherit; }
<p style="border-inline-start-width: inherit">Text</p>
