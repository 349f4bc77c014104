margin-block - CSS property
===========================

The margin-block CSS property defines the logical block start and end margins of an element,
which maps to physical margins depending on the element's writing mode, directionality, and text
orientation.

Syntax:
  margin-block: <'margin-top'>{1,2};

Values:
  Takes values of the kinds given in the syntax.

Example:
p { margin-block: inherit; }
<p style="margin-block: inherit">Text</p>
