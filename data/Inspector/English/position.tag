position - CSS property
=======================

The position CSS property sets how an element is positioned in a document. The top, right,
bottom, and left properties determine the final location of positioned elements.

Syntax:
  position: static | relative | absolute | sticky | fixed;

Values:
  absolute - The box's position (and possibly size) is specified with the 'top', 'right',
  'bottom', and 'left' properties. These properties specify offsets with respect to the box's
  'containing block'.
  fixed - The box's position is calculated according to the 'absolute' model, but in addition,
  the box is fixed with respect to some reference. As with the 'absolute' model, the box's
  margins do not collapse with any other margins.
  relative - The box's position is calculated according to the normal flow (this is called the
  position in normal flow). Then the box is offset relative to its normal position.
  static - The box is a normal box, laid out according to the normal flow. The 'top', 'right',
  'bottom', and 'left' properties do not apply.
  sticky - The box's position is calculated according to the normal flow. Then the box is offset
  relative to its flow root and containing block and in all cases, including table elements,
  does not affect the position of any following boxes.

Example:
p { position: absolute; }
<p style="position: absolute">Text</p>
