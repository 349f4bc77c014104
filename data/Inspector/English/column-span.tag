column-span - CSS property
==========================

Describes the page/column break behavior after the generated box.

Syntax:
  column-span: none | all;

Values:
  all - The element spans across all columns. Content in the normal flow that appears before the
  element is automatically balanced across all columns before the element appear.
  none - The element does not span multiple columns.

Example:
p { column-span: all; }
<p style="column-span: all">Text</p>
