scroll-padding-block-start - CSS property
=========================================

The scroll-padding-block-start property defines offsets for the start edge in the block
dimension of the optimal viewing region of the scrollport: the region used as the target region
for placing things in view of the user. This allows the author to exclude regions of the
scrollport that are obscured by other content (such as fixed-positioned toolbars or sidebars) or
simply to put more breathing room between a targeted element and the edges of the scrollport.

Syntax:
  scroll-padding-block-start: auto | <length-percentage>;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { scroll-padding-block-start: 10px; }
<p style="scroll-padding-block-start: 10px">Text</p>
