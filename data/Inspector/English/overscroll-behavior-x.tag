overscroll-behavior-x - CSS property
====================================

The overscroll-behavior-x CSS property is allows you to control the browser's scroll overflow
behavior — what happens when the boundary of a scrolling area is reached — in the x axis
direction.

Syntax:
  overscroll-behavior-x: contain | none | auto;

Values:
  contain
  none
  auto

Example:
p { overscroll-behavior-x: contain; }
<p style="overscroll-behavior-x: contain">Text</p>
