<br> - HTML element
===================

The br element represents a line break.

Syntax:
  <br>

Attributes:
  clear - Indicates where to begin the next line after the break.

Besides these, the element takes the global attributes (id, class, style, title, lang, on...
events).

Example:
<br>
