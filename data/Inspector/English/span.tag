<span> - HTML element
=====================

The span element doesn't mean anything on its own, but can be useful when used together with the
global attributes, e.g. class, lang, or dir. It represents its children.

Syntax:
  <span>...</span>

Attributes:
Only the global attributes (id, class, style, title, lang, on... events).

Example:
<span>Text</span>
