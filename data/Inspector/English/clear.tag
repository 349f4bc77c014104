clear - CSS property
====================

Indicates which sides of an element's box(es) may not be adjacent to an earlier floating box.
The 'clear' property does not consider floats inside the element itself or in other block
formatting contexts.

Syntax:
  clear: none | left | right | both | inline-start | inline-end;

Values:
  both - The clearance of the generated box is set to the amount necessary to place the top
  border edge below the bottom outer edge of any right-floating and left-floating boxes that
  resulted from elements earlier in the source document.
  left - The clearance of the generated box is set to the amount necessary to place the top
  border edge below the bottom outer edge of any left-floating boxes that resulted from elements
  earlier in the source document.
  none - No constraint on the box's position with respect to floats.
  right - The clearance of the generated box is set to the amount necessary to place the top
  border edge below the bottom outer edge of any right-floating boxes that resulted from
  elements earlier in the source document.

Example:
p { clear: both; }
<p style="clear: both">Text</p>
