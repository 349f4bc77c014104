text-emphasis-style - CSS property
==================================

The text-emphasis-style CSS property defines the type of emphasis used. It can also be set, and
reset, using the text-emphasis shorthand.

Syntax:
  text-emphasis-style: none | [ [ filled | open ] || [ dot | circle | double-circle | triangle | sesame ] ] | <string>;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { text-emphasis-style: "text"; }
<p style="text-emphasis-style: "text"">Text</p>
