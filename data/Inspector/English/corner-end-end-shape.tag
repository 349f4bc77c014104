corner-end-end-shape - CSS property
===================================



Syntax:
  corner-end-end-shape: <corner-shape-value>;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { corner-end-end-shape: inherit; }
<p style="corner-end-end-shape: inherit">Text</p>
