opacity - CSS property
======================

Opacity of an element's text, where 1 is opaque and 0 is entirely transparent.

Syntax:
  opacity: <opacity-value>;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { opacity: 0.5; }
<p style="opacity: 0.5">Text</p>
