text-decoration-color - CSS property
====================================

Specifies the color of text decoration (underlines overlines, and line-throughs) set on the
element with text-decoration-line.

Syntax:
  text-decoration-color: <color>;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { text-decoration-color: navy; }
<p style="text-decoration-color: navy">Text</p>
