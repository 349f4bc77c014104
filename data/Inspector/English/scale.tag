scale - CSS property
====================

The scale CSS property allows you to specify scale transforms individually and independently of
the transform property. This maps better to typical user interface usage, and saves having to
remember the exact order of transform functions to specify in the transform value.

Syntax:
  scale: none | [ <number> | <percentage> ]{1,3};

Values:
  Takes values of the kinds given in the syntax.

Example:
p { scale: 50%; }
<p style="scale: 50%">Text</p>
