scroll-snap-type - CSS property
===============================

Defines how strictly snap points are enforced on the scroll container.

Syntax:
  scroll-snap-type: none | [ x | y | block | inline | both ] [ mandatory | proximity ]?;

Values:
  none - The visual viewport of this scroll container must ignore snap points, if any, when
  scrolled.
  mandatory - The visual viewport of this scroll container is guaranteed to rest on a snap point
  when there are no active scrolling operations.
  proximity - The visual viewport of this scroll container may come to rest on a snap point at
  the termination of a scroll at the discretion of the UA given the parameters of the scroll.

Example:
p { scroll-snap-type: none; }
<p style="scroll-snap-type: none">Text</p>
