animation-name - CSS property
=============================

Defines a list of animations that apply. Each name is used to select the keyframe at-rule that
provides the property values for the animation.

Syntax:
  animation-name: [ none | <keyframes-name> ]#;

Values:
  none - No animation is performed

Example:
p { animation-name: none; }
<p style="animation-name: none">Text</p>
