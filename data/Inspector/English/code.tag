<code> - HTML element
=====================

The code element represents a fragment of computer code. This could be an XML element name, a
file name, a computer program, or any other string that a computer would recognize.

Syntax:
  <code>...</code>

Attributes:
Only the global attributes (id, class, style, title, lang, on... events).

Example:
<code>Text</code>
