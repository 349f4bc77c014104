outline-width - CSS property
============================

Width of the outline.

Syntax:
  outline-width: <line-width>;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { outline-width: inherit; }
<p style="outline-width: inherit">Text</p>
