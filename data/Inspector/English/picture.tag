<picture> - HTML element
========================

The picture element is a container which provides multiple sources to its contained img element
to allow authors to declaratively control or give hints to the user agent about which image
resource to use, based on the screen pixel density, viewport size, image format, and other
factors. It represents its children.

Syntax:
  <picture>...</picture>

Attributes:
Only the global attributes (id, class, style, title, lang, on... events).

Example:
<picture>Text</picture>
