scroll-margin-inline-start - CSS property
=========================================

The scroll-margin-inline-start property defines the margin of the scroll snap area at the start
of the inline dimension that is used for snapping this box to the snapport. The scroll snap area
is determined by taking the transformed border box, finding its rectangular bounding box
(axis-aligned in the scroll container’s coordinate space), then adding the specified outsets.

Syntax:
  scroll-margin-inline-start: <length>;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { scroll-margin-inline-start: 10px; }
<p style="scroll-margin-inline-start: 10px">Text</p>
