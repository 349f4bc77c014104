position-anchor - CSS property
==============================

The position-anchor property defines the default anchor specifier for all anchor functions on
the element, allowing multiple elements to use the same set of anchor functions (and position
options lists!) while changing which anchor element each is referring to.

Syntax:
  position-anchor: auto | none | <anchor-name>;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { position-anchor: inherit; }
<p style="position-anchor: inherit">Text</p>
