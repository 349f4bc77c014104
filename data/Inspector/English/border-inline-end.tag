border-inline-end - CSS property
================================

Logical 'border-right'. Mapping depends on the parent element's 'writing-mode', 'direction', and
'text-orientation'.

Syntax:
  border-inline-end: <'border-top-width'> || <'border-top-style'> || <color>;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { border-inline-end: navy; }
<p style="border-inline-end: navy">Text</p>
