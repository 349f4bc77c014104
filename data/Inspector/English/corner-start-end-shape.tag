corner-start-end-shape - CSS property
=====================================



Syntax:
  corner-start-end-shape: <corner-shape-value>;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { corner-start-end-shape: inherit; }
<p style="corner-start-end-shape: inherit">Text</p>
