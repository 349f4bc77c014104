translate - CSS property
========================

The translate CSS property allows you to specify translation transforms individually and
independently of the transform property. This maps better to typical user interface usage, and
saves having to remember the exact order of transform functions to specify in the transform
value.

Syntax:
  translate: none | <length-percentage> [ <length-percentage> <length>? ]?;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { translate: 10px; }
<p style="translate: 10px">Text</p>
