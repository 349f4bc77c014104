<nav> - HTML element
====================

The nav element represents a section of a page that links to other pages or to parts within the
page: a section with navigation links.

Syntax:
  <nav>...</nav>

Attributes:
Only the global attributes (id, class, style, title, lang, on... events).

Example:
<nav>Text</nav>
