<h2> - HTML element
===================

The h2 element represents a section heading.

Syntax:
  <h2>...</h2>

Attributes:
Only the global attributes (id, class, style, title, lang, on... events).

Example:
<h2>Text</h2>
