text-decoration - CSS property
==============================

Decorations applied to font used for an element's text.

Syntax:
  text-decoration: <'text-decoration-line'> || <'text-decoration-style'> || <'text-decoration-color'> || <'text-decoration-thickness'>;

Values:
  dashed - Produces a dashed line style.
  dotted - Produces a dotted line.
  double - Produces a double line.
  line-through - Each line of text has a line through the middle.
  none - Produces no line.
  overline - Each line of text has a line above it.
  solid - Produces a solid line.
  underline - Each line of text is underlined.
  wavy - Produces a wavy line.

Example:
p { text-decoration: dashed; }
<p style="text-decoration: dashed">Text</p>
