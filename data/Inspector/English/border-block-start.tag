border-block-start - CSS property
=================================

Logical 'border-top'. Mapping depends on the parent element's 'writing-mode', 'direction', and
'text-orientation'.

Syntax:
  border-block-start: <'border-top-width'> || <'border-top-style'> || <color>;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { border-block-start: navy; }
<p style="border-block-start: navy">Text</p>
