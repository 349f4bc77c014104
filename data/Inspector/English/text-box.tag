text-box - CSS property
=======================

The text-box CSS property is a shorthand that corresponds to the text-box-trim and text-box-edge
properties, which together specify the amount of space to trim from the block-start edge and
block-end edge of a text element's block container.

Syntax:
  text-box: normal | <'text-box-trim'> || <'text-box-edge'>;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { text-box: inherit; }
<p style="text-box: inherit">Text</p>
