animation-duration - CSS property
=================================

Defines the length of time that an animation takes to complete one cycle.

Syntax:
  animation-duration: [ auto | <time [0s,infinity]> ]#;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { animation-duration: 1s; }
<p style="animation-duration: 1s">Text</p>
