border-width - CSS property
===========================

Shorthand that sets the four 'border-*-width' properties. If it has four values, they set top,
right, bottom and left in that order. If left is missing, it is the same as right; if bottom is
missing, it is the same as top; if right is missing, it is the same as top.

Syntax:
  border-width: <line-width>{1,4};

Values:
  Takes values of the kinds given in the syntax.

Example:
p { border-width: inherit; }
<p style="border-width: inherit">Text</p>
