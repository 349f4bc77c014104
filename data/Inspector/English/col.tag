<col> - HTML element
====================

If a col element has a parent and that is a colgroup element that itself has a parent that is a
table element, then the col element represents one or more columns in the column group
represented by that colgroup.

Syntax:
  <col>

Attributes:
  align - This enumerated attribute specifies how horizontal alignment of each column cell
  content will be handled. Possible values are: * `left`, aligning the content to the left of
  the cell * `center`, centering the content in the cell * `right`, aligning the content to the
  right of the cell * `justify`, inserting spaces into the textual content so that the content
  is justified in the cell * `char`, aligning the textual content on a special character with a
  minimal offset, defined by the `char` and `charoff` attributes Unimplemented (see bug 2212")).
  If this attribute is not set, its value is inherited from the `align` of the `<colgroup>`
  element this `<col>` element belongs too. If there are none, the `left` value is assumed.
  **Note:** Do not use this attribute as it is obsolete (not supported) in the latest standard.
  * To achieve the same effect as the `left`, `center`, `right` or `justify` values: * Do not
  try to set the `text-align` property on a selector giving a `<col>` element. Because `<td>`
  elements are not descendant of the `<col>` element, they won't inherit it. * If the table
  doesn't use a `colspan` attribute, use the `td:nth-child(an+b)` CSS selector. Set `a` to zero
  and `b` to the position of the column in the table, e.g. `td:nth-child(2) { text-align: right;
  }` to right-align the second column. * If the table does use a `colspan` attribute, the effect
  can be achieved by combining adequate CSS attribute selectors like `[colspan=n]`, though this
  is not trivial. * To achieve the same effect as the `char` value, in CSS3, you can use the
  value of the `char` as the value of the `text-align` property Unimplemented.
  span -

Besides these, the element takes the global attributes (id, class, style, title, lang, on...
events).

Example:
<col>
