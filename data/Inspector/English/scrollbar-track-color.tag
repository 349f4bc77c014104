scrollbar-track-color - CSS property
====================================

Determines the color of the track element of a scroll bar.

Syntax:
  scrollbar-track-color: value;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { scrollbar-track-color: inherit; }
<p style="scrollbar-track-color: inherit">Text</p>
