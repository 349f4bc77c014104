perspective-origin - CSS property
=================================

Establishes the origin for the perspective property. It effectively sets the X and Y position at
which the viewer appears to be looking at the children of the element.

Syntax:
  perspective-origin: <position>;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { perspective-origin: inherit; }
<p style="perspective-origin: inherit">Text</p>
