glyph-orientation-horizontal - CSS property
===========================================

Controls glyph orientation when the inline-progression-direction is horizontal.

Syntax:
  glyph-orientation-horizontal: value;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { glyph-orientation-horizontal: inherit; }
<p style="glyph-orientation-horizontal: inherit">Text</p>
