background-repeat - CSS property
================================

Specifies how background images are tiled after they have been sized and positioned.

Syntax:
  background-repeat: <repeat-style>#;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { background-repeat: inherit; }
<p style="background-repeat: inherit">Text</p>
