scroll-margin-bottom - CSS property
===================================

The scroll-margin-bottom property defines the bottom margin of the scroll snap area that is used
for snapping this box to the snapport. The scroll snap area is determined by taking the
transformed border box, finding its rectangular bounding box (axis-aligned in the scroll
container’s coordinate space), then adding the specified outsets.

Syntax:
  scroll-margin-bottom: <length>;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { scroll-margin-bottom: 10px; }
<p style="scroll-margin-bottom: 10px">Text</p>
