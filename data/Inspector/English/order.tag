order - CSS property
====================

Controls the order in which children of a flex container appear within the flex container, by
assigning them to ordinal groups.

Syntax:
  order: <integer>;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { order: 2; }
<p style="order: 2">Text</p>
