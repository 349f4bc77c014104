glyph-orientation-vertical - CSS property
=========================================

Controls glyph orientation when the inline-progression-direction is vertical.

Syntax:
  glyph-orientation-vertical: value;

Values:
  auto - Sets the orientation based on the fullwidth or non-fullwidth characters and the most
  common orientation.

Example:
p { glyph-orientation-vertical: auto; }
<p style="glyph-orientation-vertical: auto">Text</p>
