animation-range-end - CSS property
==================================

The animation-range-end CSS property is used to set the end of an animation's attachment range
along its timeline, i.e. where along the timeline an animation will end.

Syntax:
  animation-range-end: [ normal | <length-percentage> | <timeline-range-name> <length-percentage>? ]#;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { animation-range-end: 10px; }
<p style="animation-range-end: 10px">Text</p>
