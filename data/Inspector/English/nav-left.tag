nav-left - CSS property
=======================

Provides an way to control directional focus navigation.

Syntax:
  nav-left: value;

Values:
  auto - The user agent automatically determines which element to navigate the focus to in
  response to directional navigational input.
  current - Indicates that the user agent should target the frame that the element is in.
  root - Indicates that the user agent should target the full window.

Example:
p { nav-left: auto; }
<p style="nav-left: auto">Text</p>
