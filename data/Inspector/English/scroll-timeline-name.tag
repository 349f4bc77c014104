scroll-timeline-name - CSS property
===================================

Defines a name that can be used to identify an element as the source of a scroll-timeline.

Syntax:
  scroll-timeline-name: [ none | <dashed-ident> ]#;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { scroll-timeline-name: inherit; }
<p style="scroll-timeline-name: inherit">Text</p>
