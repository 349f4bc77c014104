inset - CSS property
====================

The inset CSS property defines the logical block and inline start and end offsets of an element,
which map to physical offsets depending on the element's writing mode, directionality, and text
orientation. It corresponds to the top and bottom, or right and left properties depending on the
values defined for writing-mode, direction, and text-orientation.

Syntax:
  inset: <'top'>{1,4};

Values:
  Takes values of the kinds given in the syntax.

Example:
p { inset: inherit; }
<p style="inset: inherit">Text</p>
