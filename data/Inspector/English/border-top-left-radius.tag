border-top-left-radius - CSS property
=====================================

Defines the radii of the top left outer border edge.

Syntax:
  border-top-left-radius: <length-percentage [0,infinity]>{1,2};

Values:
  Takes values of the kinds given in the syntax.

Example:
p { border-top-left-radius: 10px; }
<p style="border-top-left-radius: 10px">Text</p>
