container - CSS property
========================

The container shorthand CSS property establishes the element as a query container and specifies
the name or name for the containment context used in a container query.

Syntax:
  container: <'container-name'> [ / <'container-type'> ]?;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { container: inherit; }
<p style="container: inherit">Text</p>
