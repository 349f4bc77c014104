corner-shape - CSS property
===========================



Syntax:
  corner-shape: <corner-shape-value>{1,4};

Values:
  Takes values of the kinds given in the syntax.

Example:
p { corner-shape: inherit; }
<p style="corner-shape: inherit">Text</p>
