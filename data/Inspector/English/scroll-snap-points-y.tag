scroll-snap-points-y - CSS property
===================================

Defines the positioning of snap points along the y axis of the scroll container it is applied
to.

Syntax:
  scroll-snap-points-y: none | repeat( <length-percentage> );

Values:
  none - No snap points are defined by this scroll container.
  repeat() - Defines an interval at which snap points are defined, starting from the container's
  relevant start edge.

Example:
p { scroll-snap-points-y: none; }
<p style="scroll-snap-points-y: none">Text</p>
