counter-reset - CSS property
============================

Property accepts one or more names of counters (identifiers), each one optionally followed by an
integer. The integer gives the value that the counter is set to on each occurrence of the
element.

Syntax:
  counter-reset: [ <counter-name> <integer>? | <reversed-counter-name> <integer>? ]+ | none;

Values:
  none - The counter is not modified.

Example:
p { counter-reset: none; }
<p style="counter-reset: none">Text</p>
