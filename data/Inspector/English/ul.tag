<ul> - HTML element
===================

The ul element represents a list of items, where the order of the items is not important — that
is, where changing the order would not materially change the meaning of the document.

Syntax:
  <ul>...</ul>

Attributes:
  compact - This Boolean attribute hints that the list should be rendered in a compact style.
  The interpretation of this attribute depends on the user agent and it doesn't work in all
  browsers. **Usage note: **Do not use this attribute, as it has been deprecated: the `<ul>`
  element should be styled using CSS. To give a similar effect as the `compact` attribute, the
  CSS property line-height can be used with a value of `80%`.

Besides these, the element takes the global attributes (id, class, style, title, lang, on...
events).

Example:
<ul>
  <li>First</li>
  <li>Second</li>
</ul>
