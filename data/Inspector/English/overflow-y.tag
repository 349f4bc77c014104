overflow-y - CSS property
=========================

Specifies the handling of overflow in the vertical direction.

Syntax:
  overflow-y: visible | hidden | clip | scroll | auto;

Values:
  auto - The behavior of the 'auto' value is UA-dependent, but should cause a scrolling
  mechanism to be provided for overflowing boxes.
  hidden - Content is clipped and no scrolling mechanism should be provided to view the content
  outside the clipping region.
  scroll - Content is clipped and if the user agent uses a scrolling mechanism that is visible
  on the screen (such as a scroll bar or a panner), that mechanism should be displayed for a box
  whether or not any of its content is clipped.
  visible - Content is not clipped, i.e., it may be rendered outside the content box.

Example:
p { overflow-y: auto; }
<p style="overflow-y: auto">Text</p>
