outline-offset - CSS property
=============================

Offset the outline and draw it beyond the border edge.

Syntax:
  outline-offset: <length>;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { outline-offset: 10px; }
<p style="outline-offset: 10px">Text</p>
