text-decoration-inset - CSS property
====================================



Syntax:
  text-decoration-inset: <length>{1,2} | auto;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { text-decoration-inset: 10px; }
<p style="text-decoration-inset: 10px">Text</p>
