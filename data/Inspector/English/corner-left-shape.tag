corner-left-shape - CSS property
================================



Syntax:
  corner-left-shape: <corner-shape-value>{1,2};

Values:
  Takes values of the kinds given in the syntax.

Example:
p { corner-left-shape: inherit; }
<p style="corner-left-shape: inherit">Text</p>
