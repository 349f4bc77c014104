<wbr> - Элемент HTML
====================

Описание на русском языке не подготовлено. По-английски: The wbr element represents a line break
opportunity.

Синтаксис:
  <wbr>

Атрибуты:
Только общие атрибуты (id, class, style, title, lang, события on...).

Пример:
<wbr>
