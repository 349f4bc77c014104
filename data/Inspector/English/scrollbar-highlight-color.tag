scrollbar-highlight-color - CSS property
========================================

Determines the color of the top and left edges of the scroll box and scroll arrows of a scroll
bar.

Syntax:
  scrollbar-highlight-color: value;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { scrollbar-highlight-color: inherit; }
<p style="scrollbar-highlight-color: inherit">Text</p>
