offset-path - CSS property
==========================

The offset-path CSS property specifies the offset path where the element gets positioned. The
exact element’s position on the offset path is determined by the offset-distance property. An
offset path is either a specified path with one or multiple sub-paths or the geometry of a
not-styled basic shape. Each shape or path must define an initial position for the computed
value of "0" for offset-distance and an initial direction which specifies the rotation of the
object to the initial position. In this standard, a direction (or rotation) of 0 degrees is
equivalent to the direction of the positive x-axis in the object’s local coordinate system. In
other words, a rotation of 0 degree points to the right side of the UA if the object and its
ancestors have no transformation applied.

Syntax:
  offset-path: none | <offset-path> || <coord-box>;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { offset-path: inherit; }
<p style="offset-path: inherit">Text</p>
