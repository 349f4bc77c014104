timeline-trigger - CSS property
===============================



Syntax:
  timeline-trigger: none | [ <'timeline-trigger-name'> <'timeline-trigger-source'> <'timeline-trigger-range'> [ '/' <'timeline-trigger-exit-range'> ]? ]#;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { timeline-trigger: inherit; }
<p style="timeline-trigger: inherit">Text</p>
