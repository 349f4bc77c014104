<data> - HTML element
=====================

The data element links a given piece of content with a machine-readable translation.

Syntax:
  <data>...</data>

Attributes:
  value - This attribute specifies the machine-readable translation of the content of the
  element.

Besides these, the element takes the global attributes (id, class, style, title, lang, on...
events).

Example:
<data>Text</data>
