clip - CSS property
===================

Deprecated. Use the 'clip-path' property when support allows. Defines the visible portion of an
element's box.

Syntax:
  clip: <shape> | auto;

Values:
  auto - The element does not clip.
  rect() - Specifies offsets from the edges of the border box.

Example:
p { clip: auto; }
<p style="clip: auto">Text</p>
