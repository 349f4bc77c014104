stroke-color - CSS property
===========================



Syntax:
  stroke-color: <color>;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { stroke-color: navy; }
<p style="stroke-color: navy">Text</p>
