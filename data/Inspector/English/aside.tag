<aside> - HTML element
======================

The aside element represents a section of a page that consists of content that is tangentially
related to the content around the aside element, and which could be considered separate from
that content. Such sections are often represented as sidebars in printed typography.

Syntax:
  <aside>...</aside>

Attributes:
Only the global attributes (id, class, style, title, lang, on... events).

Example:
<aside>Text</aside>
