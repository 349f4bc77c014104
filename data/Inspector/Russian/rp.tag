<rp> - Элемент HTML
===================

Описание на русском языке не подготовлено. По-английски: The rp element is used to provide
fallback text to be shown by user agents that don't support ruby annotations. One widespread
convention is to provide parentheses around the ruby text component of a ruby annotation.

Синтаксис:
  <rp>...</rp>

Атрибуты:
Только общие атрибуты (id, class, style, title, lang, события on...).

Пример:
<rp>Text</rp>
