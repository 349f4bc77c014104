corner-inline-end-shape - CSS property
======================================



Syntax:
  corner-inline-end-shape: <corner-shape-value>{1,2};

Values:
  Takes values of the kinds given in the syntax.

Example:
p { corner-inline-end-shape: inherit; }
<p style="corner-inline-end-shape: inherit">Text</p>
