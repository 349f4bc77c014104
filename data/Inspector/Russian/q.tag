<q> - Элемент HTML
==================

Короткая цитата внутри строки (браузер добавляет кавычки).

Синтаксис:
  <q>...</q>

Атрибуты:
  cite - Описание на русском языке не подготовлено. По-английски: The value of this attribute is
  a URL that designates a source document or message for the information quoted. This attribute
  is intended to point to information explaining the context or the reference for the quote.

Кроме этих, элемент принимает общие атрибуты (id, class, style, title, lang, события on...).

Пример:
<q>Text</q>
