scrollbar-color - CSS property
==============================

The scrollbar-color CSS property sets the color of the scrollbar track and thumb.

Syntax:
  scrollbar-color: auto | <color>{2};

Values:
  Takes values of the kinds given in the syntax.

Example:
p { scrollbar-color: navy; }
<p style="scrollbar-color: navy">Text</p>
