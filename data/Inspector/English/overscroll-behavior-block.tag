overscroll-behavior-block - CSS property
========================================

The overscroll-behavior-block CSS property sets the browser's behavior when the block direction
boundary of a scrolling area is reached.

Syntax:
  overscroll-behavior-block: contain | none | auto;

Values:
  contain
  none
  auto

Example:
p { overscroll-behavior-block: contain; }
<p style="overscroll-behavior-block: contain">Text</p>
