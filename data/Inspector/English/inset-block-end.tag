inset-block-end - CSS property
==============================

The inset-block-end CSS property defines the logical block end offset of an element, which maps
to a physical offset depending on the element's writing mode, directionality, and text
orientation. It corresponds to the top, right, bottom, or left property depending on the values
defined for writing-mode, direction, and text-orientation.

Syntax:
  inset-block-end: <'top'>;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { inset-block-end: inherit; }
<p style="inset-block-end: inherit">Text</p>
