<dd> - HTML element
===================

The dd element represents the description, definition, or value, part of a term-description
group in a description list (dl element).

Syntax:
  <dd>...</dd>

Attributes:
  nowrap - If the value of this attribute is set to `yes`, the definition text will not wrap.
  The default value is `no`.

Besides these, the element takes the global attributes (id, class, style, title, lang, on...
events).

Example:
<dd>Text</dd>
