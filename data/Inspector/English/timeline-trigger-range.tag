timeline-trigger-range - CSS property
=====================================



Syntax:
  timeline-trigger-range: [ <'timeline-trigger-range-start'> <'timeline-trigger-range-end'>? ]#;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { timeline-trigger-range: inherit; }
<p style="timeline-trigger-range: inherit">Text</p>
