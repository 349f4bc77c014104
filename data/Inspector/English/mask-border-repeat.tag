mask-border-repeat - CSS property
=================================

The mask-border-repeat CSS property defines how the edge regions of a source image are adjusted
to fit the dimensions of an element's mask border.

Syntax:
  mask-border-repeat: [ stretch | repeat | round | space ]{1,2};

Values:
  Takes values of the kinds given in the syntax.

Example:
p { mask-border-repeat: inherit; }
<p style="mask-border-repeat: inherit">Text</p>
