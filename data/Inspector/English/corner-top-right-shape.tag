corner-top-right-shape - CSS property
=====================================



Syntax:
  corner-top-right-shape: <corner-shape-value>;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { corner-top-right-shape: inherit; }
<p style="corner-top-right-shape: inherit">Text</p>
