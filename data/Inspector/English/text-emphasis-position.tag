text-emphasis-position - CSS property
=====================================

The text-emphasis-position CSS property describes where emphasis marks are drawn at. The effect
of emphasis marks on the line height is the same as for ruby text: if there isn't enough place,
the line height is increased.

Syntax:
  text-emphasis-position: auto | [ over | under ] && [ right | left ]?;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { text-emphasis-position: inherit; }
<p style="text-emphasis-position: inherit">Text</p>
