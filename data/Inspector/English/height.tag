height - CSS property
=====================

Specifies the height of the content area, padding area or border area (depending on
'box-sizing') of certain boxes.

Syntax:
  height: auto | <length-percentage [0,infinity]> | min-content | max-content | fit-content | fit-content(<length-percentage [0,infinity]>) | <calc-size()> | <anchor-size()>;

Values:
  auto - The height depends on the values of other properties.
  fit-content - Use the fit-content inline size or fit-content block size, as appropriate to the
  writing mode.
  max-content - Use the max-content inline size or max-content block size, as appropriate to the
  writing mode.
  min-content - Use the min-content inline size or min-content block size, as appropriate to the
  writing mode.

Example:
p { height: auto; }
<p style="height: auto">Text</p>
