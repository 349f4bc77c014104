<abbr> - HTML element
=====================

The abbr element represents an abbreviation or acronym, optionally with its expansion. The title
attribute may be used to provide an expansion of the abbreviation. The attribute, if specified,
must contain an expansion of the abbreviation, and nothing else.

Syntax:
  <abbr>...</abbr>

Attributes:
Only the global attributes (id, class, style, title, lang, on... events).

Example:
<abbr>Text</abbr>
