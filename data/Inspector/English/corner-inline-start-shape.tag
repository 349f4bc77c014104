corner-inline-start-shape - CSS property
========================================



Syntax:
  corner-inline-start-shape: <corner-shape-value>{1,2};

Values:
  Takes values of the kinds given in the syntax.

Example:
p { corner-inline-start-shape: inherit; }
<p style="corner-inline-start-shape: inherit">Text</p>
