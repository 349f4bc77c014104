<address> - HTML element
========================

The address element represents the contact information for its nearest article or body element
ancestor. If that is the body element, then the contact information applies to the document as a
whole.

Syntax:
  <address>...</address>

Attributes:
Only the global attributes (id, class, style, title, lang, on... events).

Example:
<address>Text</address>
