<colgroup> - HTML element
=========================

The colgroup element represents a group of one or more columns in the table that is its parent,
if it has a parent and that is a table element.

Syntax:
  <colgroup>...</colgroup>

Attributes:
  align - This enumerated attribute specifies how horizontal alignment of each column cell
  content will be handled. Possible values are: * `left`, aligning the content to the left of
  the cell * `center`, centering the content in the cell * `right`, aligning the content to the
  right of the cell * `justify`, inserting spaces into the textual content so that the content
  is justified in the cell * `char`, aligning the textual content on a special character with a
  minimal offset, defined by the `char` and `charoff` attributes Unimplemented (see bug 2212")).
  If this attribute is not set, the `left` value is assumed. The descendant `<col>` elements may
  override this value using their own `align` attribute. **Note:** Do not use this attribute as
  it is obsolete (not supported) in the latest standard. * To achieve the same effect as the
  `left`, `center`, `right` or `justify` values: * Do not try to set the `text-align` property
  on a selector giving a `<colgroup>` element. Because `<td>` elements are not descendant of the
  `<colgroup>` element, they won't inherit it. * If the table doesn't use a `colspan` attribute,
  use one `td:nth-child(an+b)` CSS selector per column, where a is the total number of the
  columns in the table and b is the ordinal position of this column in the table. Only after
  this selector the `text-align` property can be used. * If the table does use a `colspan`
  attribute, the effect can be achieved by combining adequate CSS attribute selectors like
  `[colspan=n]`, though this is not trivial. * To achieve the same effect as the `char` value,
  in CSS3, you can use the value of the `char` as the value of the `text-align` property
  Unimplemented.
  span -

Besides these, the element takes the global attributes (id, class, style, title, lang, on...
events).

Example:
<colgroup>Text</colgroup>
