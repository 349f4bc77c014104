<h6> - HTML element
===================

The h6 element represents a section heading.

Syntax:
  <h6>...</h6>

Attributes:
Only the global attributes (id, class, style, title, lang, on... events).

Example:
<h6>Text</h6>
