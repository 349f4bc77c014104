<bdi> - HTML element
====================

The bdi element represents a span of text that is to be isolated from its surroundings for the
purposes of bidirectional text formatting. [BIDI]

Syntax:
  <bdi>...</bdi>

Attributes:
Only the global attributes (id, class, style, title, lang, on... events).

Example:
<bdi>Text</bdi>
