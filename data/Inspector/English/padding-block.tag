padding-block - CSS property
============================

The padding-block CSS property defines the logical block start and end padding of an element,
which maps to physical padding properties depending on the element's writing mode,
directionality, and text orientation.

Syntax:
  padding-block: <'padding-top'>{1,2};

Values:
  Takes values of the kinds given in the syntax.

Example:
p { padding-block: inherit; }
<p style="padding-block: inherit">Text</p>
