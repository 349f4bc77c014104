counter-set - CSS property
==========================

The counter-set CSS property sets a CSS counter to a given value. It manipulates the value of
existing counters, and will only create new counters if there isn't already a counter of the
given name on the element.

Syntax:
  counter-set: [ <counter-name> <integer>? ]+ | none;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { counter-set: 2; }
<p style="counter-set: 2">Text</p>
