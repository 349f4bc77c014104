<fencedframe> - HTML element
============================

The fencedframe element represents a nested browsing context, embedding another HTML page into
the current one.

Syntax:
  <fencedframe>...</fencedframe>

Attributes:
  allow -
  height -
  width -

Besides these, the element takes the global attributes (id, class, style, title, lang, on...
events).

Example:
<fencedframe>Text</fencedframe>
