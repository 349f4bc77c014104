border-top-right-radius - CSS property
======================================

Defines the radii of the top right outer border edge.

Syntax:
  border-top-right-radius: <length-percentage [0,infinity]>{1,2};

Values:
  Takes values of the kinds given in the syntax.

Example:
p { border-top-right-radius: 10px; }
<p style="border-top-right-radius: 10px">Text</p>
