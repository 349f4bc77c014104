unicode-bidi - CSS property
===========================

The level of embedding with respect to the bidirectional algorithm.

Syntax:
  unicode-bidi: normal | embed | isolate | bidi-override | isolate-override | plaintext;

Values:
  bidi-override - Inside the element, reordering is strictly in sequence according to the
  'direction' property; the implicit part of the bidirectional algorithm is ignored.
  embed - If the element is inline-level, this value opens an additional level of embedding with
  respect to the bidirectional algorithm. The direction of this embedding level is given by the
  'direction' property.
  isolate - The contents of the element are considered to be inside a separate, independent
  paragraph.
  isolate-override - This combines the isolation behavior of 'isolate' with the directional
  override behavior of 'bidi-override'
  normal - The element does not open an additional level of embedding with respect to the
  bidirectional algorithm. For inline-level elements, implicit reordering works across element
  boundaries.
  plaintext - For the purposes of the Unicode bidirectional algorithm, the base directionality
  of each bidi paragraph for which the element forms the containing block is determined not by
  the element's computed 'direction'.

Example:
p { unicode-bidi: bidi-override; }
<p style="unicode-bidi: bidi-override">Text</p>
