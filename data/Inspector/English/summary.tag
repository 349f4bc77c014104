<summary> - HTML element
========================

The summary element represents a summary, caption, or legend for the rest of the contents of the
summary element's parent details element, if any.

Syntax:
  <summary>...</summary>

Attributes:
Only the global attributes (id, class, style, title, lang, on... events).

Example:
<summary>Text</summary>
