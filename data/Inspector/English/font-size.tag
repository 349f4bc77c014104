font-size - CSS property
========================

Indicates the desired height of glyphs from the font. For scalable fonts, the font-size is a
scale factor applied to the EM unit of the font. (Note that certain glyphs may bleed outside
their EM box.) For non-scalable fonts, the font-size is converted into absolute units and
matched against the declared font-size of the font, using the same absolute coordinate space for
both of the matched values.

Syntax:
  font-size: <absolute-size> | <relative-size> | <length-percentage [0,infinity]> | math;

Values:
  large
  larger
  medium
  small
  smaller
  x-large
  x-small
  xx-large
  xx-small

Example:
p { font-size: large; }
<p style="font-size: large">Text</p>
