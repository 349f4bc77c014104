<menu> - Элемент HTML
=====================

Описание на русском языке не подготовлено. По-английски: The menu element represents an
unordered list of interactive items.

Синтаксис:
  <menu>...</menu>

Атрибуты:
Только общие атрибуты (id, class, style, title, lang, события on...).

Пример:
<menu>Text</menu>
