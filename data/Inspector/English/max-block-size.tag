max-block-size - CSS property
=============================

Maximum size of an element in the direction opposite that of the direction specified by
'writing-mode'.

Syntax:
  max-block-size: <'max-width'>;

Values:
  none - No limit on the width of the box.

Example:
p { max-block-size: none; }
<p style="max-block-size: none">Text</p>
