trigger-scope - CSS property
============================



Syntax:
  trigger-scope: none | all | <dashed-ident>#;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { trigger-scope: inherit; }
<p style="trigger-scope: inherit">Text</p>
