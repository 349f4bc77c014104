column-height - CSS property
============================



Syntax:
  column-height: auto | <length [0,infinity]>;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { column-height: 10px; }
<p style="column-height: 10px">Text</p>
