stop-opacity - CSS property
===========================

Defines the opacity of a given gradient stop.

Syntax:
  stop-opacity: <'opacity'>;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { stop-opacity: inherit; }
<p style="stop-opacity: inherit">Text</p>
