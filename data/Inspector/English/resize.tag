resize - CSS property
=====================

Specifies whether or not an element is resizable by the user, and if so, along which axis/axes.

Syntax:
  resize: none | both | horizontal | vertical | block | inline;

Values:
  both - The UA presents a bidirectional resizing mechanism to allow the user to adjust both the
  height and the width of the element.
  horizontal - The UA presents a unidirectional horizontal resizing mechanism to allow the user
  to adjust only the width of the element.
  none - The UA does not present a resizing mechanism on the element, and the user is given no
  direct manipulation mechanism to resize the element.
  vertical - The UA presents a unidirectional vertical resizing mechanism to allow the user to
  adjust only the height of the element.

Example:
p { resize: both; }
<p style="resize: both">Text</p>
