<figcaption> - HTML element
===========================

The figcaption element represents a caption or legend for the rest of the contents of the
figcaption element's parent figure element, if any.

Syntax:
  <figcaption>...</figcaption>

Attributes:
Only the global attributes (id, class, style, title, lang, on... events).

Example:
<figcaption>Text</figcaption>
