grid-template-areas - CSS property
==================================

Specifies named grid areas, which are not associated with any particular grid item, but can be
referenced from the grid-placement properties.

Syntax:
  grid-template-areas: none | <string>+;

Values:
  none - The grid container doesn't define any named grid areas.

Example:
p { grid-template-areas: none; }
<p style="grid-template-areas: none">Text</p>
