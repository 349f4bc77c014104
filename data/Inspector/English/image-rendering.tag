image-rendering - CSS property
==============================

Provides a hint to the user-agent about what aspects of an image are most important to preserve
when the image is scaled, to aid the user-agent in the choice of an appropriate scaling
algorithm.

Syntax:
  image-rendering: auto | crisp-edges | pixelated | smooth;

Values:
  auto - The image should be scaled with an algorithm that maximizes the appearance of the
  image.
  crisp-edges - The image must be scaled with an algorithm that preserves contrast and edges in
  the image, and which does not smooth colors or introduce blur to the image in the process.
  optimizeQuality - Deprecated.
  optimizeSpeed - Deprecated.
  pixelated - When scaling the image up, the 'nearest neighbor' or similar algorithm must be
  used, so that the image appears to be simply composed of very large pixels.

Example:
p { image-rendering: auto; }
<p style="image-rendering: auto">Text</p>
