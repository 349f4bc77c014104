animation-trigger - CSS property
================================



Syntax:
  animation-trigger: [ none | [ <dashed-ident> <animation-action>+ ]+ ]#;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { animation-trigger: inherit; }
<p style="animation-trigger: inherit">Text</p>
