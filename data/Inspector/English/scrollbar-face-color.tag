scrollbar-face-color - CSS property
===================================

Determines the color of the scroll box and scroll arrows of a scroll bar.

Syntax:
  scrollbar-face-color: value;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { scrollbar-face-color: inherit; }
<p style="scrollbar-face-color: inherit">Text</p>
