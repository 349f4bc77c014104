corner-block-start-shape - CSS property
=======================================



Syntax:
  corner-block-start-shape: <corner-shape-value>{1,2};

Values:
  Takes values of the kinds given in the syntax.

Example:
p { corner-block-start-shape: inherit; }
<p style="corner-block-start-shape: inherit">Text</p>
