alignment-baseline - CSS property
=================================

The alignment-baseline CSS property specifies the specific baseline used to align the box's text
and inline-level contents. Baseline alignment is the relationship among the baselines of
multiple alignment subjects within an alignment context. When performing baseline alignment, the
alignment-baseline property value specifies which baseline of the box is aligned to the
corresponding baseline of its alignment context.

Syntax:
  alignment-baseline: baseline | alphabetic | ideographic | middle | central | mathematical | text-before-edge | text-after-edge;

Values:
  baseline
  alphabetic
  ideographic
  middle
  central
  mathematical
  text-before-edge
  text-after-edge

Example:
p { alignment-baseline: baseline; }
<p style="alignment-baseline: baseline">Text</p>
