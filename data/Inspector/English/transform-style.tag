transform-style - CSS property
==============================

Defines how nested elements are rendered in 3D space.

Syntax:
  transform-style: flat | preserve-3d;

Values:
  flat - All children of this element are rendered flattened into the 2D plane of the element.
  preserve-3d - Flattening is not performed, so children maintain their position in 3D space.

Example:
p { transform-style: flat; }
<p style="transform-style: flat">Text</p>
