<td> - Элемент HTML
===================

Ячейка таблицы с данными.

Синтаксис:
  <td>...</td>

Атрибуты:
  abbr - Описание на русском языке не подготовлено. По-английски: This attribute contains a
  short abbreviated description of the cell's content. Some user-agents, such as speech readers,
  may present this description before the content itself. **Note:** Do not use this attribute as
  it is obsolete in the latest standard. Alternatively, you can put the abbreviated description
  inside the cell and place the long content in the **title** attribute.
  align - Выравнивание (устаревший атрибут; вместо него применяются стили CSS).
  axis - Описание на русском языке не подготовлено. По-английски: This attribute contains a list
  of space-separated strings. Each string is the `id` of a group of cells that this header
  applies to. **Note:** Do not use this attribute as it is obsolete in the latest standard.
  bgcolor - Описание на русском языке не подготовлено. По-английски: This attribute defines the
  background color of each cell in a column. It consists of a 6-digit hexadecimal code as
  defined in sRGB and is prefixed by '#'. This attribute may be used with one of sixteen
  predefined color strings: `black` = "#000000" `green` = "#008000" `silver` = "#C0C0C0" `lime`
  = "#00FF00" `gray` = "#808080" `olive` = "#808000" `white` = "#FFFFFF" `yellow` = "#FFFF00"
  `maroon` = "#800000" `navy` = "#000080" `red` = "#FF0000" `blue` = "#0000FF" `purple` =
  "#800080" `teal` = "#008080" `fuchsia` = "#FF00FF" `aqua` = "#00FFFF" **Note:** Do not use
  this attribute, as it is non-standard and only implemented in some versions of Microsoft
  Internet Explorer: The `<td>` element should be styled using CSS. To create a similar effect
  use the `background-color` property in CSS instead.
  colspan - Сколько колонок занимает ячейка.
  headers -
  rowspan - Сколько строк занимает ячейка.

Кроме этих, элемент принимает общие атрибуты (id, class, style, title, lang, события on...).

Пример:
<table border="1">
  <tr>
    <td colspan="2">1</td>
  </tr>
</table>
