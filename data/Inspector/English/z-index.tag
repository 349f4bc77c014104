z-index - CSS property
======================

For a positioned box, the 'z-index' property specifies the stack level of the box in the current
stacking context and whether the box establishes a local stacking context.

Syntax:
  z-index: auto | <integer>;

Values:
  auto - The stack level of the generated box in the current stacking context is 0. The box does
  not establish a new stacking context unless it is the root element.

Example:
p { z-index: 10; }
<p style="z-index: 10">Text</p>
