math-shift - CSS property
=========================

Used for positioning superscript during the layout of MathML scripted elements.

Syntax:
  math-shift: normal | compact;

Values:
  normal
  compact

Example:
p { math-shift: normal; }
<p style="math-shift: normal">Text</p>
