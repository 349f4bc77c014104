isolation - CSS property
========================

In CSS setting to 'isolate' will turn the element into a stacking context. In SVG, it defines
whether an element is isolated or not.

Syntax:
  isolation: auto | isolate;

Values:
  auto - Elements are not isolated unless an operation is applied that causes the creation of a
  stacking context.
  isolate - In CSS will turn the element into a stacking context.

Example:
p { isolation: auto; }
<p style="isolation: auto">Text</p>
