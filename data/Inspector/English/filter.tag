filter - CSS property
=====================

Processes an element's rendering before it is displayed in the document, by applying one or more
filter effects.

Syntax:
  filter: none | <filter-value-list>;

Values:
  none - No filter effects are applied.
  blur() - Applies a Gaussian blur to the input image.
  brightness() - Applies a linear multiplier to input image, making it appear more or less
  bright.
  contrast() - Adjusts the contrast of the input.
  drop-shadow() - Applies a drop shadow effect to the input image.
  grayscale() - Converts the input image to grayscale.
  hue-rotate() - Applies a hue rotation on the input image.
  invert() - Inverts the samples in the input image.
  opacity() - Applies transparency to the samples in the input image.
  saturate() - Saturates the input image.
  sepia() - Converts the input image to sepia.
  url() - A filter reference to a <filter> element.

Example:
p { filter: none; }
<p style="filter: none">Text</p>
