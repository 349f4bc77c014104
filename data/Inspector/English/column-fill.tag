column-fill - CSS property
==========================

In continuous media, this property will only be consulted if the length of columns has been
constrained. Otherwise, columns will automatically be balanced.

Syntax:
  column-fill: auto | balance;

Values:
  auto - Fills columns sequentially.
  balance - Balance content equally between columns, if possible.

Example:
p { column-fill: auto; }
<p style="column-fill: auto">Text</p>
