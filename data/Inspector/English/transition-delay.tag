transition-delay - CSS property
===============================

Defines when the transition will start. It allows a transition to begin execution some period of
time from when it is applied.

Syntax:
  transition-delay: <time>#;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { transition-delay: 1s; }
<p style="transition-delay: 1s">Text</p>
