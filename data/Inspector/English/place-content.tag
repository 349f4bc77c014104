place-content - CSS property
============================

The place-content CSS shorthand property sets both the align-content and justify-content
properties.

Syntax:
  place-content: <'align-content'> <'justify-content'>?;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { place-content: inherit; }
<p style="place-content: inherit">Text</p>
