mask-size - CSS property
========================

Specifies the size of the mask layer images.

Syntax:
  mask-size: <bg-size>#;

Values:
  auto - Resolved by using the image's intrinsic ratio and the size of the other dimension, or
  failing that, using the image's intrinsic size, or failing that, treating it as 100%.
  contain - Scale the image, while preserving its intrinsic aspect ratio (if any), to the
  largest size such that both its width and its height can fit inside the background positioning
  area.
  cover - Scale the image, while preserving its intrinsic aspect ratio (if any), to the smallest
  size such that both its width and its height can completely cover the background positioning
  area.

Example:
p { mask-size: auto; }
<p style="mask-size: auto">Text</p>
