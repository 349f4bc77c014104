<ol> - Элемент HTML
===================

Нумерованный список.

Синтаксис:
  <ol>...</ol>

Атрибуты:
  compact - Описание на русском языке не подготовлено. По-английски: This Boolean attribute
  hints that the list should be rendered in a compact style. The interpretation of this
  attribute depends on the user agent and it doesn't work in all browsers. **Warning:** Do not
  use this attribute, as it has been deprecated: the `<ol>` element should be styled using CSS.
  To give an effect similar to the `compact` attribute, the CSS property `line-height` can be
  used with a value of `80%`.
  reversed - Описание на русском языке не подготовлено. По-английски: This Boolean attribute
  specifies that the items of the list are specified in reversed order.
  start - Описание на русском языке не подготовлено. По-английски: This integer attribute
  specifies the start value for numbering the individual list items. Although the ordering type
  of list elements might be Roman numerals, such as XXXI, or letters, the value of start is
  always represented as a number. To start numbering elements from the letter "C", use `<ol
  start="3">`. **Note**: This attribute was deprecated in HTML4, but reintroduced in HTML5.
  type - Тип элемента или ресурса (например, вид поля input или MIME-тип). (значения: 1, a, A,
  i, I)

Кроме этих, элемент принимает общие атрибуты (id, class, style, title, lang, события on...).

Пример:
<ol>
  <li>First</li>
  <li>Second</li>
</ol>
