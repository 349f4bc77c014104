border-inline-start-style - CSS property
========================================

Logical 'border-left-style'. Mapping depends on the parent element's 'writing-mode',
'direction', and 'text-orientation'.

Syntax:
  border-inline-start-style: <'border-top-style'>;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { border-inline-start-style: inherit; }
<p style="border-inline-start-style: inherit">Text</p>
