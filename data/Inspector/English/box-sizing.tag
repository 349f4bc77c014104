box-sizing - CSS property
=========================

Specifies the behavior of the 'width' and 'height' properties.

Syntax:
  box-sizing: content-box | border-box;

Values:
  border-box - The specified width and height (and respective min/max properties) on this
  element determine the border box of the element.
  content-box - Behavior of width and height as specified by CSS2.1. The specified width and
  height (and respective min/max properties) apply to the width and height respectively of the
  content box of the element.

Example:
p { box-sizing: border-box; }
<p style="box-sizing: border-box">Text</p>
