stroke-opacity - CSS property
=============================

Specifies the opacity of the painting operation used to stroke the current object.

Syntax:
  stroke-opacity: <'opacity'>;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { stroke-opacity: inherit; }
<p style="stroke-opacity: inherit">Text</p>
