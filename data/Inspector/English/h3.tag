<h3> - HTML element
===================

The h3 element represents a section heading.

Syntax:
  <h3>...</h3>

Attributes:
Only the global attributes (id, class, style, title, lang, on... events).

Example:
<h3>Text</h3>
