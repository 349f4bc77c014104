column-width - CSS property
===========================

Describes the width of columns in multicol elements.

Syntax:
  column-width: auto | <length [0,infinity]>;

Values:
  auto - The width depends on the values of other properties.

Example:
p { column-width: auto; }
<p style="column-width: auto">Text</p>
