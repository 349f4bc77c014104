corner-bottom-shape - CSS property
==================================



Syntax:
  corner-bottom-shape: <corner-shape-value>{1,2};

Values:
  Takes values of the kinds given in the syntax.

Example:
p { corner-bottom-shape: inherit; }
<p style="corner-bottom-shape: inherit">Text</p>
