<small> - HTML element
======================

The small element represents side comments such as small print.

Syntax:
  <small>...</small>

Attributes:
Only the global attributes (id, class, style, title, lang, on... events).

Example:
<small>Text</small>
