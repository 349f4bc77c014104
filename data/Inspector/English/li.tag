<li> - HTML element
===================

The li element represents a list item. If its parent element is an ol, ul, or menu element, then
the element is an item of the parent element's list, as defined for those elements. Otherwise,
the list item has no defined list-related relationship to any other li element.

Syntax:
  <li>...</li>

Attributes:
  type - This character attribute indicates the numbering type: * `a`: lowercase letters * `A`:
  uppercase letters * `i`: lowercase Roman numerals * `I`: uppercase Roman numerals * `1`:
  numbers This type overrides the one used by its parent `<ol>` element, if any. **Usage note:**
  This attribute has been deprecated: use the CSS `list-style-type` of a list item element.")
  property instead.
  value - This integer attribute indicates the current ordinal value of the list item as defined
  by the `<ol>` element. The only allowed value for this attribute is a number, even if the list
  is displayed with Roman numerals or letters. List items that follow this one continue
  numbering from the value set. The **value** attribute has no meaning for unordered lists
  (`<ul>`) or for menus (`<menu>`). **Note**: This attribute was deprecated in HTML4, but
  reintroduced in HTML5. **Note:** Prior to Gecko 9.0, negative values were incorrectly
  converted to 0. Starting in Gecko 9.0 all integer values are correctly parsed.

Besides these, the element takes the global attributes (id, class, style, title, lang, on...
events).

Example:
<ul>
  <li>First</li>
  <li>Second</li>
</ul>
