scroll-snap-coordinate - CSS property
=====================================

Defines the x and y coordinate within the element which will align with the nearest ancestor
scroll container's snap-destination for the respective axis.

Syntax:
  scroll-snap-coordinate: none | <position>#;

Values:
  none - Specifies that this element does not contribute a snap point.

Example:
p { scroll-snap-coordinate: none; }
<p style="scroll-snap-coordinate: none">Text</p>
