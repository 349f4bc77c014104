<h1> - HTML element
===================

The h1 element represents a section heading.

Syntax:
  <h1>...</h1>

Attributes:
Only the global attributes (id, class, style, title, lang, on... events).

Example:
<h1>Text</h1>
