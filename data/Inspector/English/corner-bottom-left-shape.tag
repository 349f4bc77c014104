corner-bottom-left-shape - CSS property
=======================================



Syntax:
  corner-bottom-left-shape: <corner-shape-value>;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { corner-bottom-left-shape: inherit; }
<p style="corner-bottom-left-shape: inherit">Text</p>
