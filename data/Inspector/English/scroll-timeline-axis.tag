scroll-timeline-axis - CSS property
===================================

Specifies the scrollbar that will be used to provide the timeline for a scroll-timeline
animation

Syntax:
  scroll-timeline-axis: [ block | inline | x | y ]#;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { scroll-timeline-axis: inherit; }
<p style="scroll-timeline-axis: inherit">Text</p>
