<dt> - HTML element
===================

The dt element represents the term, or name, part of a term-description group in a description
list (dl element).

Syntax:
  <dt>...</dt>

Attributes:
Only the global attributes (id, class, style, title, lang, on... events).

Example:
<dt>Text</dt>
