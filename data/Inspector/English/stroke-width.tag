stroke-width - CSS property
===========================

Specifies the width of the stroke on the current object.

Syntax:
  stroke-width: <length-percentage> | <number>;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { stroke-width: 10px; }
<p style="stroke-width: 10px">Text</p>
