transition-behavior - CSS property
==================================

The transition-behavior CSS property specifies whether transitions will be started for
properties whose animation behavior is discrete.

Syntax:
  transition-behavior: <transition-behavior-value>#;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { transition-behavior: inherit; }
<p style="transition-behavior: inherit">Text</p>
