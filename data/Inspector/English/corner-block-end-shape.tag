corner-block-end-shape - CSS property
=====================================



Syntax:
  corner-block-end-shape: <corner-shape-value>{1,2};

Values:
  Takes values of the kinds given in the syntax.

Example:
p { corner-block-end-shape: inherit; }
<p style="corner-block-end-shape: inherit">Text</p>
