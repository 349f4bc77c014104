corner-top-left-shape - CSS property
====================================



Syntax:
  corner-top-left-shape: <corner-shape-value>;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { corner-top-left-shape: inherit; }
<p style="corner-top-left-shape: inherit">Text</p>
