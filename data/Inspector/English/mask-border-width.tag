mask-border-width - CSS property
================================

The mask-border-width CSS property specifies the width of an element's mask border.

Syntax:
  mask-border-width: [ <length-percentage> | <number> | auto ]{1,4};

Values:
  Takes values of the kinds given in the syntax.

Example:
p { mask-border-width: 10px; }
<p style="mask-border-width: 10px">Text</p>
