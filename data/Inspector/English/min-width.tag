min-width - CSS property
========================

Allows authors to constrain content width to a certain range.

Syntax:
  min-width: auto | <length-percentage [0,infinity]> | min-content | max-content | fit-content | fit-content(<length-percentage [0,infinity]>) | <calc-size()> | <anchor-size()>;

Values:
  auto
  fit-content - Use the fit-content inline size or fit-content block size, as appropriate to the
  writing mode.
  max-content - Use the max-content inline size or max-content block size, as appropriate to the
  writing mode.
  min-content - Use the min-content inline size or min-content block size, as appropriate to the
  writing mode.

Example:
p { min-width: auto; }
<p style="min-width: auto">Text</p>
