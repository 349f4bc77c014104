transition-property - CSS property
==================================

Specifies the name of the CSS property to which the transition is applied.

Syntax:
  transition-property: none | <single-transition-property>#;

Values:
  all - Every property that is able to undergo a transition will do so.
  none - No property will transition.

Example:
p { transition-property: all; }
<p style="transition-property: all">Text</p>
