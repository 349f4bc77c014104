<em> - HTML element
===================

The em element represents stress emphasis of its contents.

Syntax:
  <em>...</em>

Attributes:
Only the global attributes (id, class, style, title, lang, on... events).

Example:
<em>Text</em>
