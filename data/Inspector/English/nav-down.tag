nav-down - CSS property
=======================

Provides an way to control directional focus navigation.

Syntax:
  nav-down: value;

Values:
  auto - The user agent automatically determines which element to navigate the focus to in
  response to directional navigational input.
  current - Indicates that the user agent should target the frame that the element is in.
  root - Indicates that the user agent should target the full window.

Example:
p { nav-down: auto; }
<p style="nav-down: auto">Text</p>
