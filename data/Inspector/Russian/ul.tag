<ul> - Элемент HTML
===================

Маркированный (ненумерованный) список.

Синтаксис:
  <ul>...</ul>

Атрибуты:
  compact - Описание на русском языке не подготовлено. По-английски: This Boolean attribute
  hints that the list should be rendered in a compact style. The interpretation of this
  attribute depends on the user agent and it doesn't work in all browsers. **Usage note: **Do
  not use this attribute, as it has been deprecated: the `<ul>` element should be styled using
  CSS. To give a similar effect as the `compact` attribute, the CSS property line-height can be
  used with a value of `80%`.

Кроме этих, элемент принимает общие атрибуты (id, class, style, title, lang, события on...).

Пример:
<ul>
  <li>First</li>
  <li>Second</li>
</ul>
