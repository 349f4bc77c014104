<table> - HTML element
======================

The table element represents data with more than one dimension, in the form of a table.

Syntax:
  <table>...</table>

Attributes:
  align - This enumerated attribute indicates how the table must be aligned inside the
  containing document. It may have the following values: * left: the table is displayed on the
  left side of the document; * center: the table is displayed in the center of the document; *
  right: the table is displayed on the right side of the document. **Usage Note** * **Do not use
  this attribute**, as it has been deprecated. The `<table>` element should be styled using CSS.
  Set `margin-left` and `margin-right` to `auto` or `margin` to `0 auto` to achieve an effect
  that is similar to the align attribute. * Prior to Firefox 4, Firefox also supported the
  `middle`, `absmiddle`, and `abscenter` values as synonyms of `center`, in quirks mode only.
  border -

Besides these, the element takes the global attributes (id, class, style, title, lang, on...
events).

Example:
<table border="1" width="100%">
  <tr>
    <th>Name</th>
    <td>Value</td>
  </tr>
</table>
