<strong> - HTML element
=======================

The strong element represents strong importance, seriousness, or urgency for its contents.

Syntax:
  <strong>...</strong>

Attributes:
Only the global attributes (id, class, style, title, lang, on... events).

Example:
<strong>Text</strong>
