<section> - HTML element
========================

The section element represents a generic section of a document or application. A section, in
this context, is a thematic grouping of content. Each section should be identified, typically by
including a heading ( h1- h6 element) as a child of the section element.

Syntax:
  <section>...</section>

Attributes:
Only the global attributes (id, class, style, title, lang, on... events).

Example:
<section>Text</section>
