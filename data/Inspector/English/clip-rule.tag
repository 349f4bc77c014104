clip-rule - CSS property
========================

Indicates the algorithm which is to be used to determine what parts of the canvas are included
inside the shape.

Syntax:
  clip-rule: nonzero | evenodd;

Values:
  evenodd - Determines the 'insideness' of a point on the canvas by drawing a ray from that
  point to infinity in any direction and counting the number of path segments from the given
  shape that the ray crosses.
  nonzero - Determines the 'insideness' of a point on the canvas by drawing a ray from that
  point to infinity in any direction and then examining the places where a segment of the shape
  crosses the ray.

Example:
p { clip-rule: evenodd; }
<p style="clip-rule: evenodd">Text</p>
