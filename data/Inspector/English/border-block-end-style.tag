border-block-end-style - CSS property
=====================================

Logical 'border-bottom-style'. Mapping depends on the parent element's 'writing-mode',
'direction', and 'text-orientation'.

Syntax:
  border-block-end-style: <'border-top-style'>;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { border-block-end-style: inherit; }
<p style="border-block-end-style: inherit">Text</p>
