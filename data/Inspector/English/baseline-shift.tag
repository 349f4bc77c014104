baseline-shift - CSS property
=============================

Allows repositioning of the dominant-baseline relative to the dominant-baseline of the parent
text content element. The shifted object might be a sub- or superscript.

Syntax:
  baseline-shift: <length-percentage> | sub | super | baseline;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { baseline-shift: 10px; }
<p style="baseline-shift: 10px">Text</p>
