animation-delay - CSS property
==============================

Defines when the animation will start.

Syntax:
  animation-delay: <time>#;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { animation-delay: 1s; }
<p style="animation-delay: 1s">Text</p>
