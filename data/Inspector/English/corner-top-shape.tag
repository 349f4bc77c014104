corner-top-shape - CSS property
===============================



Syntax:
  corner-top-shape: <corner-shape-value>{1,2};

Values:
  Takes values of the kinds given in the syntax.

Example:
p { corner-top-shape: inherit; }
<p style="corner-top-shape: inherit">Text</p>
