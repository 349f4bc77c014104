font-smooth - CSS property
==========================

The font-smooth CSS property controls the application of anti-aliasing when fonts are rendered.

Syntax:
  font-smooth: auto | never | always | <absolute-size> | <length>;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { font-smooth: 10px; }
<p style="font-smooth: 10px">Text</p>
