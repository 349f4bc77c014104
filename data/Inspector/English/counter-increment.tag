counter-increment - CSS property
================================

Manipulate the value of existing counters.

Syntax:
  counter-increment: [ <counter-name> <integer>? ]+ | none;

Values:
  none - This element does not alter the value of any counters.

Example:
p { counter-increment: none; }
<p style="counter-increment: none">Text</p>
