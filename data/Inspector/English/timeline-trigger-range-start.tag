timeline-trigger-range-start - CSS property
===========================================



Syntax:
  timeline-trigger-range-start: [ normal | <length-percentage> | <timeline-range-name> <length-percentage>? ]#;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { timeline-trigger-range-start: 10px; }
<p style="timeline-trigger-range-start: 10px">Text</p>
