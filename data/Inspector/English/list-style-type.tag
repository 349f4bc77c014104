list-style-type - CSS property
==============================

Used to construct the default contents of a list item's marker

Syntax:
  list-style-type: <counter-style> | <string> | none;

Values:
  armenian - Traditional uppercase Armenian numbering.
  circle - A hollow circle.
  decimal - Western decimal numbers.
  decimal-leading-zero - Decimal numbers padded by initial zeros.
  disc - A filled circle.
  georgian - Traditional Georgian numbering.
  lower-alpha - Lowercase ASCII letters.
  lower-greek - Lowercase classical Greek.
  lower-latin - Lowercase ASCII letters.
  lower-roman - Lowercase ASCII Roman numerals.
  none - No marker
  square - A filled square.
  symbols() - Allows a counter style to be defined inline.
  upper-alpha - Uppercase ASCII letters.
  upper-latin - Uppercase ASCII letters.
  upper-roman - Uppercase ASCII Roman numerals.

Example:
p { list-style-type: armenian; }
<p style="list-style-type: armenian">Text</p>
