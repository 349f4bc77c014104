<h5> - HTML element
===================

The h5 element represents a section heading.

Syntax:
  <h5>...</h5>

Attributes:
Only the global attributes (id, class, style, title, lang, on... events).

Example:
<h5>Text</h5>
