overscroll-behavior-y - CSS property
====================================

The overscroll-behavior-y CSS property is allows you to control the browser's scroll overflow
behavior — what happens when the boundary of a scrolling area is reached — in the y axis
direction.

Syntax:
  overscroll-behavior-y: contain | none | auto;

Values:
  contain
  none
  auto

Example:
p { overscroll-behavior-y: contain; }
<p style="overscroll-behavior-y: contain">Text</p>
