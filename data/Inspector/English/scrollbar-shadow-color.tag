scrollbar-shadow-color - CSS property
=====================================

Determines the color of the bottom and right edges of the scroll box and scroll arrows of a
scroll bar.

Syntax:
  scrollbar-shadow-color: value;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { scrollbar-shadow-color: inherit; }
<p style="scrollbar-shadow-color: inherit">Text</p>
