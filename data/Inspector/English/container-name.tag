container-name - CSS property
=============================

The container-name CSS property specifies a list of query container names used by the @container
at-rule in a container query.

Syntax:
  container-name: none | <custom-ident>+;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { container-name: inherit; }
<p style="container-name: inherit">Text</p>
