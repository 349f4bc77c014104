<p> - HTML element
==================

The p element represents a paragraph.

Syntax:
  <p>...</p>

Attributes:
Only the global attributes (id, class, style, title, lang, on... events).

Example:
<p>Text</p>
