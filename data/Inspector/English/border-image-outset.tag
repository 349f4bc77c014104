border-image-outset - CSS property
==================================

The values specify the amount by which the border image area extends beyond the border box on
the top, right, bottom, and left sides respectively. If the fourth value is absent, it is the
same as the second. If the third one is also absent, it is the same as the first. If the second
one is also absent, it is the same as the first. Numbers represent multiples of the
corresponding border-width.

Syntax:
  border-image-outset: [ <length [0,infinity]> | <number [0,infinity]> ]{1,4};

Values:
  Takes values of the kinds given in the syntax.

Example:
p { border-image-outset: 10px; }
<p style="border-image-outset: 10px">Text</p>
