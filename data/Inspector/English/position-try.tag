position-try - CSS property
===========================

This shorthand sets both position-try-options and position-try-order. If <'position-try-order'>
is omitted, it’s set to the property’s initial value.

Syntax:
  position-try: <'position-try-order'>? <'position-try-fallbacks'>;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { position-try: inherit; }
<p style="position-try: inherit">Text</p>
