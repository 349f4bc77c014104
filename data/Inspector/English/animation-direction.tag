animation-direction - CSS property
==================================

Defines whether or not the animation should play in reverse on alternate cycles.

Syntax:
  animation-direction: <single-animation-direction>#;

Values:
  alternate - The animation cycle iterations that are odd counts are played in the normal
  direction, and the animation cycle iterations that are even counts are played in a reverse
  direction.
  alternate-reverse - The animation cycle iterations that are odd counts are played in the
  reverse direction, and the animation cycle iterations that are even counts are played in a
  normal direction.
  normal - Normal playback.
  reverse - All iterations of the animation are played in the reverse direction from the way
  they were specified.

Example:
p { animation-direction: alternate; }
<p style="animation-direction: alternate">Text</p>
