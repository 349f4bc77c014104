border-end-start-radius - CSS property
======================================

The border-end-start-radius CSS property defines a logical border radius on an element, which
maps to a physical border radius depending on the element's writing-mode, direction, and
text-orientation.

Syntax:
  border-end-start-radius: <'border-top-left-radius'>;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { border-end-start-radius: inherit; }
<p style="border-end-start-radius: inherit">Text</p>
