text-autospace - CSS property
=============================



Syntax:
  text-autospace: normal | <autospace> | auto;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { text-autospace: inherit; }
<p style="text-autospace: inherit">Text</p>
