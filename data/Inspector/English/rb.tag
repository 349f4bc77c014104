<rb> - HTML element
===================

The rb element marks the base text component of a ruby annotation. When it is the child of a
ruby element, it doesn't represent anything itself, but its parent ruby element uses it as part
of determining what it represents.

Syntax:
  <rb>...</rb>

Attributes:
Only the global attributes (id, class, style, title, lang, on... events).

Example:
<rb>Text</rb>
