border-inline-end-style - CSS property
======================================

Logical 'border-right-style'. Mapping depends on the parent element's 'writing-mode',
'direction', and 'text-orientation'.

Syntax:
  border-inline-end-style: <'border-top-style'>;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { border-inline-end-style: inherit; }
<p style="border-inline-end-style: inherit">Text</p>
