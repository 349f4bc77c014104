<hr> - HTML element
===================

The hr element represents a paragraph-level thematic break, e.g. a scene change in a story, or a
transition to another topic within a section of a reference book.

Syntax:
  <hr>

Attributes:
  align - Sets the alignment of the rule on the page. If no value is specified, the default
  value is `left`.
  color - Sets the color of the rule through color name or hexadecimal value.
  noshade - Sets the rule to have no shading.
  size - Sets the height, in pixels, of the rule.
  width - Sets the length of the rule on the page through a pixel or percentage value.

Besides these, the element takes the global attributes (id, class, style, title, lang, on...
events).

Example:
<hr>
