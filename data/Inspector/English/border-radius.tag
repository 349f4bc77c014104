border-radius - CSS property
============================

Defines the radii of the outer border edge.

Syntax:
  border-radius: <length-percentage [0,infinity]>{1,4} [ / <length-percentage [0,infinity]>{1,4} ]?;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { border-radius: 10px; }
<p style="border-radius: 10px">Text</p>
