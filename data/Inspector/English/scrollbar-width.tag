scrollbar-width - CSS property
==============================

The scrollbar-width property allows the author to set the maximum thickness of an element’s
scrollbars when they are shown.

Syntax:
  scrollbar-width: auto | thin | none;

Values:
  auto
  thin
  none

Example:
p { scrollbar-width: auto; }
<p style="scrollbar-width: auto">Text</p>
