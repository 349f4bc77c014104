<rp> - HTML element
===================

The rp element is used to provide fallback text to be shown by user agents that don't support
ruby annotations. One widespread convention is to provide parentheses around the ruby text
component of a ruby annotation.

Syntax:
  <rp>...</rp>

Attributes:
Only the global attributes (id, class, style, title, lang, on... events).

Example:
<rp>Text</rp>
