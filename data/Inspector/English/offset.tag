offset - CSS property
=====================

The offset CSS property is a shorthand property for animating an element along a defined path.

Syntax:
  offset: [ <'offset-position'>? [ <'offset-path'> [ <'offset-distance'> || <'offset-rotate'> ]? ]? ]! [ / <'offset-anchor'> ]?;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { offset: inherit; }
<p style="offset: inherit">Text</p>
