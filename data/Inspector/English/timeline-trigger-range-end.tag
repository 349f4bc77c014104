timeline-trigger-range-end - CSS property
=========================================



Syntax:
  timeline-trigger-range-end: [ normal | <length-percentage> | <timeline-range-name> <length-percentage>? ]#;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { timeline-trigger-range-end: 10px; }
<p style="timeline-trigger-range-end: 10px">Text</p>
