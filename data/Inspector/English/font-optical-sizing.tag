font-optical-sizing - CSS property
==================================

The font-optical-sizing CSS property allows developers to control whether browsers render text
with slightly differing visual representations to optimize viewing at different sizes, or not.
This only works for fonts that have an optical size variation axis.

Syntax:
  font-optical-sizing: auto | none;

Values:
  auto
  none

Example:
p { font-optical-sizing: auto; }
<p style="font-optical-sizing: auto">Text</p>
