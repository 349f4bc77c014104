container-type - CSS property
=============================

The container-type CSS property is used to define the type of containment used in a container
query.

Syntax:
  container-type: normal | [ [ size | inline-size ] || scroll-state ];

Values:
  Takes values of the kinds given in the syntax.

Example:
p { container-type: inherit; }
<p style="container-type: inherit">Text</p>
