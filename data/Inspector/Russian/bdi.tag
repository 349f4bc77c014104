<bdi> - Элемент HTML
====================

Описание на русском языке не подготовлено. По-английски: The bdi element represents a span of
text that is to be isolated from its surroundings for the purposes of bidirectional text
formatting. [BIDI]

Синтаксис:
  <bdi>...</bdi>

Атрибуты:
Только общие атрибуты (id, class, style, title, lang, события on...).

Пример:
<bdi>Text</bdi>
