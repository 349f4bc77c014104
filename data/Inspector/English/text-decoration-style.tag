text-decoration-style - CSS property
====================================

Specifies the line style for underline, line-through and overline text decoration.

Syntax:
  text-decoration-style: solid | double | dotted | dashed | wavy;

Values:
  dashed - Produces a dashed line style.
  dotted - Produces a dotted line.
  double - Produces a double line.
  none - Produces no line.
  solid - Produces a solid line.
  wavy - Produces a wavy line.

Example:
p { text-decoration-style: dashed; }
<p style="text-decoration-style: dashed">Text</p>
