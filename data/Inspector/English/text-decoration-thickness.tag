text-decoration-thickness - CSS property
========================================

The text-decoration-thickness CSS property sets the thickness, or width, of the decoration line
that is used on text in an element, such as a line-through, underline, or overline.

Syntax:
  text-decoration-thickness: auto | from-font | <length> | <percentage>;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { text-decoration-thickness: 10px; }
<p style="text-decoration-thickness: 10px">Text</p>
