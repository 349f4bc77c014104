text-box-edge - CSS property
============================

The text-box-edge CSS property specifies an amount of space to trim from a text element's block
container.

Syntax:
  text-box-edge: auto | <text-edge>;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { text-box-edge: inherit; }
<p style="text-box-edge: inherit">Text</p>
