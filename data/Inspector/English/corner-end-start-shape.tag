corner-end-start-shape - CSS property
=====================================



Syntax:
  corner-end-start-shape: <corner-shape-value>;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { corner-end-start-shape: inherit; }
<p style="corner-end-start-shape: inherit">Text</p>
