border-start-end-radius - CSS property
======================================

The border-start-end-radius CSS property defines a logical border radius on an element, which
maps to a physical border radius depending on the element's writing-mode, direction, and
text-orientation.

Syntax:
  border-start-end-radius: <'border-top-left-radius'>;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { border-start-end-radius: inherit; }
<p style="border-start-end-radius: inherit">Text</p>
