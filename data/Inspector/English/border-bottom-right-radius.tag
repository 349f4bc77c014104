border-bottom-right-radius - CSS property
=========================================

Defines the radii of the bottom right outer border edge.

Syntax:
  border-bottom-right-radius: <length-percentage [0,infinity]>{1,2};

Values:
  Takes values of the kinds given in the syntax.

Example:
p { border-bottom-right-radius: 10px; }
<p style="border-bottom-right-radius: 10px">Text</p>
