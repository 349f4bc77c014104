<h4> - HTML element
===================

The h4 element represents a section heading.

Syntax:
  <h4>...</h4>

Attributes:
Only the global attributes (id, class, style, title, lang, on... events).

Example:
<h4>Text</h4>
