text-underline-offset - CSS property
====================================

The text-underline-offset CSS property sets the offset distance of an underline text decoration
line (applied using text-decoration) from its original position.

Syntax:
  text-underline-offset: auto | <length> | <percentage>;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { text-underline-offset: 10px; }
<p style="text-underline-offset: 10px">Text</p>
