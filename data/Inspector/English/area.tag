<area> - HTML element
=====================

The area element represents either a hyperlink with some text and a corresponding area on an
image map, or a dead area on an image map.

Syntax:
  <area>

Attributes:
  accesskey - Specifies a keyboard navigation accelerator for the element. Pressing ALT or a
  similar key in association with the specified character selects the form control correlated
  with that key sequence. Page designers are forewarned to avoid key sequences already bound to
  browsers. This attribute is global since HTML5.
  alt -
  coords -
  download -
  href -
  hreflang -
  ping -
  rel -
  shape - (values: circle, default, poly, rect)
  target - (values: _self, _blank, _parent, _top)
  type -

Besides these, the element takes the global attributes (id, class, style, title, lang, on...
events).

Example:
<area>
