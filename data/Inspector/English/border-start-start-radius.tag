border-start-start-radius - CSS property
========================================

The border-start-start-radius CSS property defines a logical border radius on an element, which
maps to a physical border radius that depends on the element's writing-mode, direction, and
text-orientation.

Syntax:
  border-start-start-radius: <'border-top-left-radius'>;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { border-start-start-radius: inherit; }
<p style="border-start-start-radius: inherit">Text</p>
