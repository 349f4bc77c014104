mask-composite - CSS property
=============================

The mask-composite CSS property represents a compositing operation used on the current mask
layer with the mask layers below it.

Syntax:
  mask-composite: <compositing-operator>#;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { mask-composite: inherit; }
<p style="mask-composite: inherit">Text</p>
