scrollbar-base-color - CSS property
===================================

Determines the color of the main elements of a scroll bar, which include the scroll box, track,
and scroll arrows.

Syntax:
  scrollbar-base-color: value;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { scrollbar-base-color: inherit; }
<p style="scrollbar-base-color: inherit">Text</p>
