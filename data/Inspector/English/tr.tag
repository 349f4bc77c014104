<tr> - HTML element
===================

The tr element represents a row of cells in a table.

Syntax:
  <tr>...</tr>

Attributes:
  align - A `DOMString` which specifies how the cell's context should be aligned horizontally
  within the cells in the row; this is shorthand for using `align` on every cell in the row
  individually. Possible values are: `left` Align the content of each cell at its left edge.
  `center` Center the contents of each cell between their left and right edges. `right` Align
  the content of each cell at its right edge. `justify` Widen whitespaces within the text of
  each cell so that the text fills the full width of each cell (full justification). `char`
  Align each cell in the row on a specific character (such that each row in the column that is
  configured this way will horizontally align its cells on that character). This uses the `char`
  and `charoff` to establish the alignment character (typically "." or "," when aligning
  numerical data) and the number of characters that should follow the alignment character. This
  alignment type was never widely supported. If no value is expressly set for `align`, the
  parent node's value is inherited. Instead of using the obsolete `align` attribute, you should
  instead use the CSS `text-align` property to establish `left`, `center`, `right`, or `justify`
  alignment for the row's cells. To apply character-based alignment, set the CSS `text-align`
  property to the alignment character (such as `"."` or `","`).

Besides these, the element takes the global attributes (id, class, style, title, lang, on...
events).

Example:
<table border="1">
  <tr>
    <td>1</td>
    <td>2</td>
  </tr>
</table>
