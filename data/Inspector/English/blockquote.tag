<blockquote> - HTML element
===========================

The blockquote element represents content that is quoted from another source, optionally with a
citation which must be within a footer or cite element, and optionally with in-line changes such
as annotations and abbreviations.

Syntax:
  <blockquote>...</blockquote>

Attributes:
  cite - A URL that designates a source document or message for the information quoted. This
  attribute is intended to point to information explaining the context or the reference for the
  quote.

Besides these, the element takes the global attributes (id, class, style, title, lang, on...
events).

Example:
<blockquote>Text</blockquote>
