inset-inline-end - CSS property
===============================

The inset-inline-end CSS property defines the logical inline end inset of an element, which maps
to a physical inset depending on the element's writing mode, directionality, and text
orientation. It corresponds to the top, right, bottom, or left property depending on the values
defined for writing-mode, direction, and text-orientation.

Syntax:
  inset-inline-end: <'top'>;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { inset-inline-end: inherit; }
<p style="inset-inline-end: inherit">Text</p>
