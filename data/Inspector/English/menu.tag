<menu> - HTML element
=====================

The menu element represents an unordered list of interactive items.

Syntax:
  <menu>...</menu>

Attributes:
Only the global attributes (id, class, style, title, lang, on... events).

Example:
<menu>Text</menu>
