mask - CSS property
===================

The mask CSS property alters the visibility of an element by either partially or fully hiding
it. This is accomplished by either masking or clipping the image at specific points.

Syntax:
  mask: <mask-layer>#;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { mask: inherit; }
<p style="mask: inherit">Text</p>
