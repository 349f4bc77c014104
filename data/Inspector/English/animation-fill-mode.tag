animation-fill-mode - CSS property
==================================

Defines what values are applied by the animation outside the time it is executing.

Syntax:
  animation-fill-mode: <single-animation-fill-mode>#;

Values:
  backwards - The beginning property value (as defined in the first @keyframes at-rule) is
  applied before the animation is displayed, during the period defined by 'animation-delay'.
  both - Both forwards and backwards fill modes are applied.
  forwards - The final property value (as defined in the last @keyframes at-rule) is maintained
  after the animation completes.
  none - There is no change to the property value between the time the animation is applied and
  the time the animation begins playing or after the animation completes.

Example:
p { animation-fill-mode: backwards; }
<p style="animation-fill-mode: backwards">Text</p>
