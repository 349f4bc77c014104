padding-block-start - CSS property
==================================

Logical 'padding-top'. Mapping depends on the parent element's 'writing-mode', 'direction', and
'text-orientation'.

Syntax:
  padding-block-start: <'padding-top'>;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { padding-block-start: inherit; }
<p style="padding-block-start: inherit">Text</p>
