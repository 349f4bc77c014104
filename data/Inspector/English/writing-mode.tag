writing-mode - CSS property
===========================

This is a shorthand property for both 'direction' and 'block-progression'.

Syntax:
  writing-mode: horizontal-tb | vertical-rl | vertical-lr | sideways-rl | sideways-lr;

Values:
  horizontal-tb - Top-to-bottom block flow direction. The writing mode is horizontal.
  sideways-lr - Left-to-right block flow direction. The writing mode is vertical, while the
  typographic mode is horizontal.
  sideways-rl - Right-to-left block flow direction. The writing mode is vertical, while the
  typographic mode is horizontal.
  vertical-lr - Left-to-right block flow direction. The writing mode is vertical.
  vertical-rl - Right-to-left block flow direction. The writing mode is vertical.

Example:
p { writing-mode: horizontal-tb; }
<p style="writing-mode: horizontal-tb">Text</p>
