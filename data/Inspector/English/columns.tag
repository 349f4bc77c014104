columns - CSS property
======================

A shorthand property which sets both 'column-width' and 'column-count'.

Syntax:
  columns: [ <'column-width'> || <'column-count'> ] [ / <'column-height'> ]?;

Values:
  auto - The width depends on the values of other properties.

Example:
p { columns: auto; }
<p style="columns: auto">Text</p>
