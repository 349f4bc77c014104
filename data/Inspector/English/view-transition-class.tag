view-transition-class - CSS property
====================================

The view-transition-class CSS property provides the selected elements with an identifying class
(a custom-ident), providing an additional method of styling the view transitions for those
elements.

Syntax:
  view-transition-class: none | <custom-ident>+;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { view-transition-class: inherit; }
<p style="view-transition-class: inherit">Text</p>
