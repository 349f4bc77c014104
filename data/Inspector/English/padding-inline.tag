padding-inline - CSS property
=============================

The padding-inline CSS property defines the logical inline start and end padding of an element,
which maps to physical padding properties depending on the element's writing mode,
directionality, and text orientation.

Syntax:
  padding-inline: <'padding-top'>{1,2};

Values:
  Takes values of the kinds given in the syntax.

Example:
p { padding-inline: inherit; }
<p style="padding-inline: inherit">Text</p>
