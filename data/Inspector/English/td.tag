<td> - HTML element
===================

The td element represents a data cell in a table.

Syntax:
  <td>...</td>

Attributes:
  abbr - This attribute contains a short abbreviated description of the cell's content. Some
  user-agents, such as speech readers, may present this description before the content itself.
  **Note:** Do not use this attribute as it is obsolete in the latest standard. Alternatively,
  you can put the abbreviated description inside the cell and place the long content in the
  **title** attribute.
  align - This enumerated attribute specifies how the cell content's horizontal alignment will
  be handled. Possible values are: * `left`: The content is aligned to the left of the cell. *
  `center`: The content is centered in the cell. * `right`: The content is aligned to the right
  of the cell. * `justify` (with text only): The content is stretched out inside the cell so
  that it covers its entire width. * `char` (with text only): The content is aligned to a
  character inside the `<th>` element with minimal offset. This character is defined by the
  `char` and `charoff` attributes Unimplemented (see bug 2212")). The default value when this
  attribute is not specified is `left`. **Note:** Do not use this attribute as it is obsolete in
  the latest standard. * To achieve the same effect as the `left`, `center`, `right` or
  `justify` values, apply the CSS `text-align` property to the element. * To achieve the same
  effect as the `char` value, give the `text-align` property the same value you would use for
  the `char`. Unimplemented in CSS3.
  axis - This attribute contains a list of space-separated strings. Each string is the `id` of a
  group of cells that this header applies to. **Note:** Do not use this attribute as it is
  obsolete in the latest standard.
  bgcolor - This attribute defines the background color of each cell in a column. It consists of
  a 6-digit hexadecimal code as defined in sRGB and is prefixed by '#'. This attribute may be
  used with one of sixteen predefined color strings: `black` = "#000000" `green` = "#008000"
  `silver` = "#C0C0C0" `lime` = "#00FF00" `gray` = "#808080" `olive` = "#808000" `white` =
  "#FFFFFF" `yellow` = "#FFFF00" `maroon` = "#800000" `navy` = "#000080" `red` = "#FF0000"
  `blue` = "#0000FF" `purple` = "#800080" `teal` = "#008080" `fuchsia` = "#FF00FF" `aqua` =
  "#00FFFF" **Note:** Do not use this attribute, as it is non-standard and only implemented in
  some versions of Microsoft Internet Explorer: The `<td>` element should be styled using CSS.
  To create a similar effect use the `background-color` property in CSS instead.
  colspan -
  headers -
  rowspan -

Besides these, the element takes the global attributes (id, class, style, title, lang, on...
events).

Example:
<table border="1">
  <tr>
    <td colspan="2">1</td>
  </tr>
</table>
