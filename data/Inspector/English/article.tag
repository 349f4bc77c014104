<article> - HTML element
========================

The article element represents a complete, or self-contained, composition in a document, page,
application, or site and that is, in principle, independently distributable or reusable, e.g. in
syndication. This could be a forum post, a magazine or newspaper article, a blog entry, a
user-submitted comment, an interactive widget or gadget, or any other independent item of
content. Each article should be identified, typically by including a heading (h1–h6 element) as
a child of the article element.

Syntax:
  <article>...</article>

Attributes:
Only the global attributes (id, class, style, title, lang, on... events).

Example:
<article>Text</article>
