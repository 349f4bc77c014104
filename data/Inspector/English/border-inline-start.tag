border-inline-start - CSS property
==================================

Logical 'border-left'. Mapping depends on the parent element's 'writing-mode', 'direction', and
'text-orientation'.

Syntax:
  border-inline-start: <'border-top-width'> || <'border-top-style'> || <color>;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { border-inline-start: navy; }
<p style="border-inline-start: navy">Text</p>
