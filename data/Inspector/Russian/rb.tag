<rb> - Элемент HTML
===================

Описание на русском языке не подготовлено. По-английски: The rb element marks the base text
component of a ruby annotation. When it is the child of a ruby element, it doesn't represent
anything itself, but its parent ruby element uses it as part of determining what it represents.

Синтаксис:
  <rb>...</rb>

Атрибуты:
Только общие атрибуты (id, class, style, title, lang, события on...).

Пример:
<rb>Text</rb>
