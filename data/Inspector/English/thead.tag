<thead> - HTML element
======================

The thead element represents the block of rows that consist of the column labels (headers) for
the parent table element, if the thead element has a parent and it is a table.

Syntax:
  <thead>...</thead>

Attributes:
  align - This enumerated attribute specifies how horizontal alignment of each cell content will
  be handled. Possible values are: * `left`, aligning the content to the left of the cell *
  `center`, centering the content in the cell * `right`, aligning the content to the right of
  the cell * `justify`, inserting spaces into the textual content so that the content is
  justified in the cell * `char`, aligning the textual content on a special character with a
  minimal offset, defined by the `char` and `charoff` attributes Unimplemented (see bug 2212")).
  If this attribute is not set, the `left` value is assumed. **Note:** Do not use this attribute
  as it is obsolete (not supported) in the latest standard. * To achieve the same effect as the
  `left`, `center`, `right` or `justify` values, use the CSS `text-align` property on it. * To
  achieve the same effect as the `char` value, in CSS3, you can use the value of the `char` as
  the value of the `text-align` property Unimplemented.

Besides these, the element takes the global attributes (id, class, style, title, lang, on...
events).

Example:
<thead>Text</thead>
