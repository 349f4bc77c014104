anchor-name - CSS property
==========================

The anchor-name property declares that an element is an anchor element, and gives it a list of
anchor names to be targeted by.

Syntax:
  anchor-name: none | <dashed-ident>#;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { anchor-name: inherit; }
<p style="anchor-name: inherit">Text</p>
