scroll-snap-align - CSS property
================================

The scroll-snap-align property specifies the box’s snap position as an alignment of its snap
area (as the alignment subject) within its snap container’s snapport (as the alignment
container). The two values specify the snapping alignment in the block axis and inline axis,
respectively. If only one value is specified, the second value defaults to the same value.

Syntax:
  scroll-snap-align: [ none | start | end | center ]{1,2};

Values:
  Takes values of the kinds given in the syntax.

Example:
p { scroll-snap-align: inherit; }
<p style="scroll-snap-align: inherit">Text</p>
