animation-timeline - CSS property
=================================

Specifies the names of one or more @scroll-timeline at-rules to describe the element's scroll
animations.

Syntax:
  animation-timeline: <single-animation-timeline>#;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { animation-timeline: inherit; }
<p style="animation-timeline: inherit">Text</p>
