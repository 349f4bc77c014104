<legend> - HTML element
=======================

The legend element represents a caption for the rest of the contents of the legend element's
parent fieldset element, if any.

Syntax:
  <legend>...</legend>

Attributes:
Only the global attributes (id, class, style, title, lang, on... events).

Example:
<legend>Text</legend>
