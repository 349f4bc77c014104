place-self - CSS property
=========================

The place-self CSS property is a shorthand property sets both the align-self and justify-self
properties. The first value is the align-self property value, the second the justify-self one.
If the second value is not present, the first value is also used for it.

Syntax:
  place-self: <'align-self'> <'justify-self'>?;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { place-self: inherit; }
<p style="place-self: inherit">Text</p>
