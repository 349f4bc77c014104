inset-block-start - CSS property
================================

The inset-block-start CSS property defines the logical block start offset of an element, which
maps to a physical offset depending on the element's writing mode, directionality, and text
orientation. It corresponds to the top, right, bottom, or left property depending on the values
defined for writing-mode, direction, and text-orientation.

Syntax:
  inset-block-start: <'top'>;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { inset-block-start: inherit; }
<p style="inset-block-start: inherit">Text</p>
