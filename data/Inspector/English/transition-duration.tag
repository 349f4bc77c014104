transition-duration - CSS property
==================================

Specifies how long the transition from the old value to the new value should take.

Syntax:
  transition-duration: <time>#;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { transition-duration: 1s; }
<p style="transition-duration: 1s">Text</p>
