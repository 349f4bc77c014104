all - CSS property
==================

Shorthand that resets all properties except 'direction' and 'unicode-bidi'.

Syntax:
  all: initial | inherit | unset | revert | revert-layer;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { all: inherit; }
<p style="all: inherit">Text</p>
