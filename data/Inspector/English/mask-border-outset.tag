mask-border-outset - CSS property
=================================

The mask-border-outset CSS property specifies the distance by which an element's mask border is
set out from its border box.

Syntax:
  mask-border-outset: [ <length> | <number> ]{1,4};

Values:
  Takes values of the kinds given in the syntax.

Example:
p { mask-border-outset: 10px; }
<p style="mask-border-outset: 10px">Text</p>
