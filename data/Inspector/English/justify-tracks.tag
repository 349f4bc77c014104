justify-tracks - CSS property
=============================

The justify-tracks CSS property sets the alignment in the masonry axis for grid containers that
have masonry in their inline axis

Syntax:
  justify-tracks: [ normal | <content-distribution> | <overflow-position>? [ <content-position> | left | right ] ]#;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { justify-tracks: inherit; }
<p style="justify-tracks: inherit">Text</p>
