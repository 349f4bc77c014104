background-clip - CSS property
==============================

Determines the background painting area.

Syntax:
  background-clip: <bg-clip>#;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { background-clip: inherit; }
<p style="background-clip: inherit">Text</p>
