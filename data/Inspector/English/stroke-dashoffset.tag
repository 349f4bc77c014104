stroke-dashoffset - CSS property
================================

Specifies the distance into the dash pattern to start the dash.

Syntax:
  stroke-dashoffset: <length-percentage> | <number>;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { stroke-dashoffset: 10px; }
<p style="stroke-dashoffset: 10px">Text</p>
