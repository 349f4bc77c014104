scroll-padding-left - CSS property
==================================

The scroll-padding-left property defines offsets for the left of the optimal viewing region of
the scrollport: the region used as the target region for placing things in view of the user.
This allows the author to exclude regions of the scrollport that are obscured by other content
(such as fixed-positioned toolbars or sidebars) or simply to put more breathing room between a
targeted element and the edges of the scrollport.

Syntax:
  scroll-padding-left: auto | <length-percentage>;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { scroll-padding-left: 10px; }
<p style="scroll-padding-left: 10px">Text</p>
