caret-shape - CSS property
==========================

Specifies the desired shape of the text insertion caret.

Syntax:
  caret-shape: auto | bar | block | underscore;

Values:
  auto
  bar
  block
  underscore

Example:
p { caret-shape: auto; }
<p style="caret-shape: auto">Text</p>
