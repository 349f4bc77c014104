mask-border-slice - CSS property
================================

The mask-border-slice CSS property divides the image specified by mask-border-source into
regions. These regions are used to form the components of an element's mask border.

Syntax:
  mask-border-slice: <number-percentage>{1,4} fill?;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { mask-border-slice: 1; }
<p style="mask-border-slice: 1">Text</p>
