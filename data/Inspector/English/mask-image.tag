mask-image - CSS property
=========================

Sets the mask layer image of an element.

Syntax:
  mask-image: <mask-reference>#;

Values:
  none - Counts as a transparent black image layer.
  url() - Reference to a <mask element or to a CSS image.

Example:
p { mask-image: none; }
<p style="mask-image: none">Text</p>
