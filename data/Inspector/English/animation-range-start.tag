animation-range-start - CSS property
====================================

The animation-range-start CSS property is used to set the start of an animation's attachment
range along its timeline, i.e. where along the timeline an animation will start.

Syntax:
  animation-range-start: [ normal | <length-percentage> | <timeline-range-name> <length-percentage>? ]#;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { animation-range-start: 10px; }
<p style="animation-range-start: 10px">Text</p>
