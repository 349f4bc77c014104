cx - CSS property
=================

The cx CSS property defines the x-axis center point of an SVG circle or ellipse element. If
present, it overrides the element's cx attribute.

Syntax:
  cx: <length> | <percentage>;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { cx: 10px; }
<p style="cx: 10px">Text</p>
