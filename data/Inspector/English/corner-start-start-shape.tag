corner-start-start-shape - CSS property
=======================================



Syntax:
  corner-start-start-shape: <corner-shape-value>;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { corner-start-start-shape: inherit; }
<p style="corner-start-start-shape: inherit">Text</p>
