motion-offset - CSS property
============================

A distance that describes the position along the specified motion path.

Syntax:
  motion-offset: value;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { motion-offset: inherit; }
<p style="motion-offset: inherit">Text</p>
