reading-order - CSS property
============================



Syntax:
  reading-order: <integer>;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { reading-order: 2; }
<p style="reading-order: 2">Text</p>
