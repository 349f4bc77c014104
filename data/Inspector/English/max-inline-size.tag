max-inline-size - CSS property
==============================

Maximum size of an element in the direction specified by 'writing-mode'.

Syntax:
  max-inline-size: <'max-width'>;

Values:
  none - No limit on the height of the box.

Example:
p { max-inline-size: none; }
<p style="max-inline-size: none">Text</p>
