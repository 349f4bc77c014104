timeline-trigger-exit-range - CSS property
==========================================



Syntax:
  timeline-trigger-exit-range: [ <'timeline-trigger-exit-range-start'> <'timeline-trigger-exit-range-end'>? ]#;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { timeline-trigger-exit-range: inherit; }
<p style="timeline-trigger-exit-range: inherit">Text</p>
