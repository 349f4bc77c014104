timeline-scope - CSS property
=============================

The timeline-scope CSS property modifies the scope of a named animation timeline.

Syntax:
  timeline-scope: none | <dashed-ident>#;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { timeline-scope: inherit; }
<p style="timeline-scope: inherit">Text</p>
