mask-repeat - CSS property
==========================

Specifies how mask layer images are tiled after they have been sized and positioned.

Syntax:
  mask-repeat: <repeat-style>#;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { mask-repeat: inherit; }
<p style="mask-repeat: inherit">Text</p>
