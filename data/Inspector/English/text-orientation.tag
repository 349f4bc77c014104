text-orientation - CSS property
===============================

Specifies the orientation of text within a line.

Syntax:
  text-orientation: mixed | upright | sideways;

Values:
  sideways - This value is equivalent to 'sideways-right' in 'vertical-rl' writing mode and
  equivalent to 'sideways-left' in 'vertical-lr' writing mode.
  sideways-right - In vertical writing modes, this causes text to be set as if in a horizontal
  layout, but rotated 90° clockwise.
  upright - In vertical writing modes, characters from horizontal-only scripts are rendered
  upright, i.e. in their standard horizontal orientation.

Example:
p { text-orientation: sideways; }
<p style="text-orientation: sideways">Text</p>
