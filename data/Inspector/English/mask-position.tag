mask-position - CSS property
============================

Specifies how mask layer images are positioned.

Syntax:
  mask-position: <position>#;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { mask-position: inherit; }
<p style="mask-position: inherit">Text</p>
