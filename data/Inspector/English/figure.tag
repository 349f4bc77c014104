<figure> - HTML element
=======================

The figure element represents some flow content, optionally with a caption, that is
self-contained (like a complete sentence) and is typically referenced as a single unit from the
main flow of the document.

Syntax:
  <figure>...</figure>

Attributes:
Only the global attributes (id, class, style, title, lang, on... events).

Example:
<figure>Text</figure>
