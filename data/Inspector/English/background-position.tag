background-position - CSS property
==================================

Specifies the initial position of the background image(s) (after any resizing) within their
corresponding background positioning area.

Syntax:
  background-position: <bg-position>#;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { background-position: inherit; }
<p style="background-position: inherit">Text</p>
