animation-range - CSS property
==============================

The animation-range CSS shorthand property is used to set the start and end of an animation's
attachment range along its timeline, i.e. where along the timeline an animation will start and
end.

Syntax:
  animation-range: [ <'animation-range-start'> <'animation-range-end'>? ]#;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { animation-range: inherit; }
<p style="animation-range: inherit">Text</p>
