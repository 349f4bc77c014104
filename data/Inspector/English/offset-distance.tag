offset-distance - CSS property
==============================

The offset-distance CSS property specifies a position along an offset-path.

Syntax:
  offset-distance: <length-percentage>;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { offset-distance: 10px; }
<p style="offset-distance: 10px">Text</p>
