view-timeline-name - CSS property
=================================

The view-timeline-name CSS property is used to define the name of a named view progress
timeline, which is progressed through based on the change in visibility of an element (known as
the subject) inside a scrollable element (scroller). view-timeline is set on the subject.

Syntax:
  view-timeline-name: [ none | <dashed-ident> ]#;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { view-timeline-name: inherit; }
<p style="view-timeline-name: inherit">Text</p>
