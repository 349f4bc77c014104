animation-timing-function - CSS property
========================================

Describes how the animation will progress over one cycle of its duration.

Syntax:
  animation-timing-function: <easing-function>#;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { animation-timing-function: inherit; }
<p style="animation-timing-function: inherit">Text</p>
