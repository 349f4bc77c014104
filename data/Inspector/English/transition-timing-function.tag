transition-timing-function - CSS property
=========================================

Describes how the intermediate values used during a transition will be calculated.

Syntax:
  transition-timing-function: <easing-function>#;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { transition-timing-function: inherit; }
<p style="transition-timing-function: inherit">Text</p>
