<wbr> - HTML element
====================

The wbr element represents a line break opportunity.

Syntax:
  <wbr>

Attributes:
Only the global attributes (id, class, style, title, lang, on... events).

Example:
<wbr>
