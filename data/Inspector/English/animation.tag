animation - CSS property
========================

Shorthand property combines six of the animation properties into a single property.

Syntax:
  animation: <single-animation>#;

Values:
  alternate - The animation cycle iterations that are odd counts are played in the normal
  direction, and the animation cycle iterations that are even counts are played in a reverse
  direction.
  alternate-reverse - The animation cycle iterations that are odd counts are played in the
  reverse direction, and the animation cycle iterations that are even counts are played in a
  normal direction.
  backwards - The beginning property value (as defined in the first @keyframes at-rule) is
  applied before the animation is displayed, during the period defined by 'animation-delay'.
  both - Both forwards and backwards fill modes are applied.
  forwards - The final property value (as defined in the last @keyframes at-rule) is maintained
  after the animation completes.
  infinite - Causes the animation to repeat forever.
  none - No animation is performed
  normal - Normal playback.
  reverse - All iterations of the animation are played in the reverse direction from the way
  they were specified.

Example:
p { animation: blink 1s infinite; }
<p style="animation: blink 1s infinite">Text</p>
