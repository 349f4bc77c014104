text-decoration-skip-ink - CSS property
=======================================

The text-decoration-skip-ink CSS property specifies how overlines and underlines are drawn when
they pass over glyph ascenders and descenders.

Syntax:
  text-decoration-skip-ink: auto | all | none;

Values:
  auto
  all
  none

Example:
p { text-decoration-skip-ink: auto; }
<p style="text-decoration-skip-ink: auto">Text</p>
