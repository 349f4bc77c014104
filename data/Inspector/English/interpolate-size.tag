interpolate-size - CSS property
===============================

The interpolate-size CSS property allows you to enable animations and transitions between a
<length-percentage> value and an intrinsic size value such as auto, fit-content, or max-content.

Syntax:
  interpolate-size: numeric-only | allow-keywords;

Values:
  numeric-only
  allow-keywords

Example:
p { interpolate-size: numeric-only; }
<p style="interpolate-size: numeric-only">Text</p>
