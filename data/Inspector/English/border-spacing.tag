border-spacing - CSS property
=============================

The lengths specify the distance that separates adjoining cell borders. If one length is
specified, it gives both the horizontal and vertical spacing. If two are specified, the first
gives the horizontal spacing and the second the vertical spacing. Lengths may not be negative.

Syntax:
  border-spacing: <length>{1,2};

Values:
  Takes values of the kinds given in the syntax.

Example:
p { border-spacing: 10px; }
<p style="border-spacing: 10px">Text</p>
