timeline-trigger-source - CSS property
======================================



Syntax:
  timeline-trigger-source: <single-animation-timeline>#;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { timeline-trigger-source: inherit; }
<p style="timeline-trigger-source: inherit">Text</p>
