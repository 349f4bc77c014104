line-height-step - CSS property
===============================

The line-height-step CSS property defines the step units for line box heights. When the step
unit is positive, line box heights are rounded up to the closest multiple of the unit. Negative
values are invalid.

Syntax:
  line-height-step: <length>;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { line-height-step: 10px; }
<p style="line-height-step: 10px">Text</p>
