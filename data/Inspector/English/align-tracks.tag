align-tracks - CSS property
===========================

The align-tracks CSS property sets the alignment in the masonry axis for grid containers that
have masonry in their block axis.

Syntax:
  align-tracks: [ normal | <baseline-position> | <content-distribution> | <overflow-position>? <content-position> ]#;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { align-tracks: inherit; }
<p style="align-tracks: inherit">Text</p>
