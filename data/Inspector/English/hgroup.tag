<hgroup> - HTML element
=======================

The hgroup element represents a heading and related content. It groups a single h1–h6 element
with one or more p.

Syntax:
  <hgroup>...</hgroup>

Attributes:
Only the global attributes (id, class, style, title, lang, on... events).

Example:
<hgroup>Text</hgroup>
