corner-bottom-right-shape - CSS property
========================================



Syntax:
  corner-bottom-right-shape: <corner-shape-value>;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { corner-bottom-right-shape: inherit; }
<p style="corner-bottom-right-shape: inherit">Text</p>
