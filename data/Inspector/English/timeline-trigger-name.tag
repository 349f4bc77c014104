timeline-trigger-name - CSS property
====================================



Syntax:
  timeline-trigger-name: none | <dashed-ident>#;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { timeline-trigger-name: inherit; }
<p style="timeline-trigger-name: inherit">Text</p>
