view-transition-name - CSS property
===================================

The view-transition-name CSS property provides the selected element with a distinct identifying
name (a custom-ident) and causes it to participate in a separate view transition from the root
view transition — or no view transition if the none value is specified.

Syntax:
  view-transition-name: none | <custom-ident> | match-element;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { view-transition-name: inherit; }
<p style="view-transition-name: inherit">Text</p>
