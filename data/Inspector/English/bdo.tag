<bdo> - HTML element
====================

The bdo element represents explicit text directionality formatting control for its children. It
allows authors to override the Unicode bidirectional algorithm by explicitly specifying a
direction override. [BIDI]

Syntax:
  <bdo>...</bdo>

Attributes:
  dir - The direction in which text should be rendered in this element's contents. Possible
  values are: * `ltr`: Indicates that the text should go in a left-to-right direction. * `rtl`:
  Indicates that the text should go in a right-to-left direction.

Besides these, the element takes the global attributes (id, class, style, title, lang, on...
events).

Example:
<bdo>Text</bdo>
