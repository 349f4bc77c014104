timeline-trigger-exit-range-end - CSS property
==============================================



Syntax:
  timeline-trigger-exit-range-end: [ auto | normal | <length-percentage> | <timeline-range-name> <length-percentage>? ]#;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { timeline-trigger-exit-range-end: 10px; }
<p style="timeline-trigger-exit-range-end: 10px">Text</p>
