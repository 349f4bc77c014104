scrollbar-darkshadow-color - CSS property
=========================================

Determines the color of the gutter of a scroll bar.

Syntax:
  scrollbar-darkshadow-color: value;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { scrollbar-darkshadow-color: inherit; }
<p style="scrollbar-darkshadow-color: inherit">Text</p>
