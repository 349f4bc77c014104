animation-play-state - CSS property
===================================

Defines whether the animation is running or paused.

Syntax:
  animation-play-state: <single-animation-play-state>#;

Values:
  paused - A running animation will be paused.
  running - Resume playback of a paused animation.

Example:
p { animation-play-state: paused; }
<p style="animation-play-state: paused">Text</p>
