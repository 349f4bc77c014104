rotate - CSS property
=====================

The rotate CSS property allows you to specify rotation transforms individually and independently
of the transform property. This maps better to typical user interface usage, and saves having to
remember the exact order of transform functions to specify in the transform value.

Syntax:
  rotate: none | <angle> | [ x | y | z | <number>{3} ] && <angle>;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { rotate: 45deg; }
<p style="rotate: 45deg">Text</p>
