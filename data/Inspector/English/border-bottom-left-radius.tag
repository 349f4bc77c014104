border-bottom-left-radius - CSS property
========================================

Defines the radii of the bottom left outer border edge.

Syntax:
  border-bottom-left-radius: <length-percentage [0,infinity]>{1,2};

Values:
  Takes values of the kinds given in the syntax.

Example:
p { border-bottom-left-radius: 10px; }
<p style="border-bottom-left-radius: 10px">Text</p>
