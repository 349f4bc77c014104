scrollbar-arrow-color - CSS property
====================================

Determines the color of the arrow elements of a scroll arrow.

Syntax:
  scrollbar-arrow-color: value;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { scrollbar-arrow-color: inherit; }
<p style="scrollbar-arrow-color: inherit">Text</p>
