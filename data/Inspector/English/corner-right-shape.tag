corner-right-shape - CSS property
=================================



Syntax:
  corner-right-shape: <corner-shape-value>{1,2};

Values:
  Takes values of the kinds given in the syntax.

Example:
p { corner-right-shape: inherit; }
<p style="corner-right-shape: inherit">Text</p>
