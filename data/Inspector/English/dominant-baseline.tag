dominant-baseline - CSS property
================================

The dominant-baseline CSS property specifies the specific baseline used to align the box's text
and inline-level contents. It also indicates the default alignment baseline of any boxes
participating in baseline alignment in the box's alignment context. If present, it overrides the
shape's dominant-baseline attribute.

Syntax:
  dominant-baseline: auto | text-bottom | alphabetic | ideographic | middle | central | mathematical | hanging | text-top;

Values:
  auto
  text-bottom
  alphabetic
  ideographic
  middle
  central
  mathematical
  hanging
  text-top

Example:
p { dominant-baseline: auto; }
<p style="dominant-baseline: auto">Text</p>
