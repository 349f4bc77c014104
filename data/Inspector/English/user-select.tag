user-select - CSS property
==========================

Controls the appearance of selection.

Syntax:
  user-select: auto | text | none | all;

Values:
  all - The content of the element must be selected atomically
  auto
  contain - UAs must not allow a selection which is started in this element to be extended
  outside of this element.
  none - The UA must not allow selections to be started in this element.
  text - The element imposes no constraint on the selection.

Example:
p { user-select: all; }
<p style="user-select: all">Text</p>
