background-blend-mode - CSS property
====================================

Defines the blending mode of each background layer.

Syntax:
  background-blend-mode: <blend-mode>#;

Values:
  normal - Default attribute which specifies no blending
  multiply - The source color is multiplied by the destination color and replaces the
  destination.
  screen - Multiplies the complements of the backdrop and source color values, then complements
  the result.
  overlay - Multiplies or screens the colors, depending on the backdrop color value.
  darken - Selects the darker of the backdrop and source colors.
  lighten - Selects the lighter of the backdrop and source colors.
  color-dodge - Brightens the backdrop color to reflect the source color.
  color-burn - Darkens the backdrop color to reflect the source color.
  hard-light - Multiplies or screens the colors, depending on the source color value.
  soft-light - Darkens or lightens the colors, depending on the source color value.
  difference - Subtracts the darker of the two constituent colors from the lighter color..
  exclusion - Produces an effect similar to that of the Difference mode but lower in contrast.
  hue - Creates a color with the hue of the source color and the saturation and luminosity of
  the backdrop color.
  saturation - Creates a color with the saturation of the source color and the hue and
  luminosity of the backdrop color.
  color - Creates a color with the hue and saturation of the source color and the luminosity of
  the backdrop color.
  luminosity - Creates a color with the luminosity of the source color and the hue and
  saturation of the backdrop color.

Example:
p { background-blend-mode: normal; }
<p style="background-blend-mode: normal">Text</p>
