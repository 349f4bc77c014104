scroll-snap-stop - CSS property
===============================

The scroll-snap-stop CSS property defines whether the scroll container is allowed to "pass over"
possible snap positions.

Syntax:
  scroll-snap-stop: normal | always;

Values:
  normal
  always

Example:
p { scroll-snap-stop: normal; }
<p style="scroll-snap-stop: normal">Text</p>
