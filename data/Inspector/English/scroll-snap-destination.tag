scroll-snap-destination - CSS property
======================================

Define the x and y coordinate within the scroll container's visual viewport which element snap
points will align with.

Syntax:
  scroll-snap-destination: <position>;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { scroll-snap-destination: inherit; }
<p style="scroll-snap-destination: inherit">Text</p>
