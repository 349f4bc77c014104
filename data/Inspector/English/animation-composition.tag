animation-composition - CSS property
====================================

The composite operation to use when multiple animations affect the same property.

Syntax:
  animation-composition: <single-animation-composition>#;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { animation-composition: inherit; }
<p style="animation-composition: inherit">Text</p>
