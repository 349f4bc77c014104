scroll-snap-type-x - CSS property
=================================

The scroll-snap-type-x CSS property defines how strictly snap points are enforced on the
horizontal axis of the scroll container in case there is one. Specifying any precise animations
or physics used to enforce those snap points is not covered by this property but instead left up
to the user agent.

Syntax:
  scroll-snap-type-x: none | mandatory | proximity;

Values:
  none
  mandatory
  proximity

Example:
p { scroll-snap-type-x: none; }
<p style="scroll-snap-type-x: none">Text</p>
