scroll-behavior - CSS property
==============================

Specifies the scrolling behavior for a scrolling box, when scrolling happens due to navigation
or CSSOM scrolling APIs.

Syntax:
  scroll-behavior: auto | smooth;

Values:
  auto - Scrolls in an instant fashion.
  smooth - Scrolls in a smooth fashion using a user-agent-defined timing function and time
  period.

Example:
p { scroll-behavior: auto; }
<p style="scroll-behavior: auto">Text</p>
