<q> - HTML element
==================

The q element represents some phrasing content quoted from another source.

Syntax:
  <q>...</q>

Attributes:
  cite - The value of this attribute is a URL that designates a source document or message for
  the information quoted. This attribute is intended to point to information explaining the
  context or the reference for the quote.

Besides these, the element takes the global attributes (id, class, style, title, lang, on...
events).

Example:
<q>Text</q>
