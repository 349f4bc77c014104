scroll-timeline - CSS property
==============================

Defines a name that can be used to identify the source element of a scroll timeline, along with
the scrollbar axis that should provide the timeline.

Syntax:
  scroll-timeline: [ <'scroll-timeline-name'> <'scroll-timeline-axis'>? ]#;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { scroll-timeline: inherit; }
<p style="scroll-timeline: inherit">Text</p>
