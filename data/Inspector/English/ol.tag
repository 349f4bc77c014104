<ol> - HTML element
===================

The ol element represents a list of items, where the items have been intentionally ordered, such
that changing the order would change the meaning of the document.

Syntax:
  <ol>...</ol>

Attributes:
  compact - This Boolean attribute hints that the list should be rendered in a compact style.
  The interpretation of this attribute depends on the user agent and it doesn't work in all
  browsers. **Warning:** Do not use this attribute, as it has been deprecated: the `<ol>`
  element should be styled using CSS. To give an effect similar to the `compact` attribute, the
  CSS property `line-height` can be used with a value of `80%`.
  reversed - This Boolean attribute specifies that the items of the list are specified in
  reversed order.
  start - This integer attribute specifies the start value for numbering the individual list
  items. Although the ordering type of list elements might be Roman numerals, such as XXXI, or
  letters, the value of start is always represented as a number. To start numbering elements
  from the letter "C", use `<ol start="3">`. **Note**: This attribute was deprecated in HTML4,
  but reintroduced in HTML5.
  type - Indicates the numbering type: * `'a'` indicates lowercase letters, * `'A'` indicates
  uppercase letters, * `'i'` indicates lowercase Roman numerals, * `'I'` indicates uppercase
  Roman numerals, * and `'1'` indicates numbers (default). The type set is used for the entire
  list unless a different `type` attribute is used within an enclosed `<li>`, an unordered list
  (<ul>), or a menu (<menu>). In menus and unordered lists, list items are usually displayed
  using bullet points. In ordered lists, they are usually displayed with an ascending counter on
  the left, such as a number or letter.") element. **Note:** This attribute was deprecated in
  HTML4, but reintroduced in HTML5. Unless the value of the list number matters (e.g. in legal
  or technical documents where items are to be referenced by their number/letter), the CSS
  `list-style-type` of a list item element.") property should be used instead. (values: 1, a, A,
  i, I)

Besides these, the element takes the global attributes (id, class, style, title, lang, on...
events).

Example:
<ol>
  <li>First</li>
  <li>Second</li>
</ol>
