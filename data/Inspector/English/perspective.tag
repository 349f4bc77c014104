perspective - CSS property
==========================

Applies the same transform as the perspective(<number>) transform function, except that it
applies only to the positioned or transformed children of the element, not to the transform on
the element itself.

Syntax:
  perspective: none | <length>;

Values:
  none - No perspective transform is applied.

Example:
p { perspective: none; }
<p style="perspective: none">Text</p>
