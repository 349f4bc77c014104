place-items - CSS property
==========================

The CSS place-items shorthand property sets both the align-items and justify-items properties.
The first value is the align-items property value, the second the justify-items one. If the
second value is not present, the first value is also used for it.

Syntax:
  place-items: <'align-items'> <'justify-items'>?;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { place-items: inherit; }
<p style="place-items: inherit">Text</p>
