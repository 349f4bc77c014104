block-size - CSS property
=========================

Size of an element in the direction opposite that of the direction specified by 'writing-mode'.

Syntax:
  block-size: <'width'>;

Values:
  auto - Depends on the values of other properties.

Example:
p { block-size: auto; }
<p style="block-size: auto">Text</p>
