mask-clip - CSS property
========================

The mask-clip CSS property determines the area, which is affected by a mask. The painted content
of an element must be restricted to this area.

Syntax:
  mask-clip: [ <coord-box> | no-clip ]#;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { mask-clip: inherit; }
<p style="mask-clip: inherit">Text</p>
