<blockquote> - Элемент HTML
===========================

Длинная цитата, выделенная в отдельный блок.

Синтаксис:
  <blockquote>...</blockquote>

Атрибуты:
  cite - Описание на русском языке не подготовлено. По-английски: A URL that designates a source
  document or message for the information quoted. This attribute is intended to point to
  information explaining the context or the reference for the quote.

Кроме этих, элемент принимает общие атрибуты (id, class, style, title, lang, события on...).

Пример:
<blockquote>Text</blockquote>
