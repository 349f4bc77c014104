<sup> - HTML element
====================

The sup element represents a superscript.

Syntax:
  <sup>...</sup>

Attributes:
Only the global attributes (id, class, style, title, lang, on... events).

Example:
<sup>Text</sup>
