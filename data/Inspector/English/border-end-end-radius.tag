border-end-end-radius - CSS property
====================================

The border-end-end-radius CSS property defines a logical border radius on an element, which maps
to a physical border radius that depends on on the element's writing-mode, direction, and
text-orientation.

Syntax:
  border-end-end-radius: <'border-top-left-radius'>;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { border-end-end-radius: inherit; }
<p style="border-end-end-radius: inherit">Text</p>
