font-width - CSS property
=========================



Syntax:
  font-width: normal | <percentage [0,infinity]> | ultra-condensed | extra-condensed | condensed | semi-condensed | semi-expanded | expanded | extra-expanded | ultra-expanded;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { font-width: 50%; }
<p style="font-width: 50%">Text</p>
