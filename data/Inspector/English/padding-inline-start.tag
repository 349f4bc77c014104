padding-inline-start - CSS property
===================================

Logical 'padding-left'. Mapping depends on the parent element's 'writing-mode', 'direction', and
'text-orientation'.

Syntax:
  padding-inline-start: <'padding-top'>;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { padding-inline-start: inherit; }
<p style="padding-inline-start: inherit">Text</p>
