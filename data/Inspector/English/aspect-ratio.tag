aspect-ratio - CSS property
===========================

The aspect-ratio CSS property sets a preferred aspect ratio for the box, which will be used in
the calculation of auto sizes and some other layout functions.

Syntax:
  aspect-ratio: auto || <ratio>;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { aspect-ratio: inherit; }
<p style="aspect-ratio: inherit">Text</p>
