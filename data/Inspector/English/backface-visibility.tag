backface-visibility - CSS property
==================================

Determines whether or not the 'back' side of a transformed element is visible when facing the
viewer. With an identity transform, the front side of an element faces the viewer.

Syntax:
  backface-visibility: visible | hidden;

Values:
  hidden - Back side is hidden.
  visible - Back side is visible.

Example:
p { backface-visibility: hidden; }
<p style="backface-visibility: hidden">Text</p>
