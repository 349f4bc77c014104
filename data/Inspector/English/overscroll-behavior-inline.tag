overscroll-behavior-inline - CSS property
=========================================

The overscroll-behavior-inline CSS property sets the browser's behavior when the inline
direction boundary of a scrolling area is reached.

Syntax:
  overscroll-behavior-inline: contain | none | auto;

Values:
  contain
  none
  auto

Example:
p { overscroll-behavior-inline: contain; }
<p style="overscroll-behavior-inline: contain">Text</p>
