<figcaption> - Элемент HTML
===========================

Подпись к иллюстрации figure.

Синтаксис:
  <figcaption>...</figcaption>

Атрибуты:
Только общие атрибуты (id, class, style, title, lang, события on...).

Пример:
<figcaption>Text</figcaption>
