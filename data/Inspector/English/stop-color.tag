stop-color - CSS property
=========================

Indicates what color to use at that gradient stop.

Syntax:
  stop-color: <'color'>;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { stop-color: inherit; }
<p style="stop-color: inherit">Text</p>
