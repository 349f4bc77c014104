caret - CSS property
====================

Shorthand for setting caret-color and caret-shape.

Syntax:
  caret: <'caret-color'> || <'caret-animation'> || <'caret-shape'>;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { caret: inherit; }
<p style="caret: inherit">Text</p>
