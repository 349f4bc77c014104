animation-iteration-count - CSS property
========================================

Defines the number of times an animation cycle is played. The default value is one, meaning the
animation will play from beginning to end once.

Syntax:
  animation-iteration-count: <single-animation-iteration-count>#;

Values:
  infinite - Causes the animation to repeat forever.

Example:
p { animation-iteration-count: infinite; }
<p style="animation-iteration-count: infinite">Text</p>
