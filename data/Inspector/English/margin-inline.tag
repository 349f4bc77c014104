margin-inline - CSS property
============================

The margin-inline CSS property defines the logical inline start and end margins of an element,
which maps to physical margins depending on the element's writing mode, directionality, and text
orientation.

Syntax:
  margin-inline: <'margin-top'>{1,2};

Values:
  Takes values of the kinds given in the syntax.

Example:
p { margin-inline: inherit; }
<p style="margin-inline: inherit">Text</p>
