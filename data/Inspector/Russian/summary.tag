<summary> - Элемент HTML
========================

Заголовок раскрывающегося блока details.

Синтаксис:
  <summary>...</summary>

Атрибуты:
Только общие атрибуты (id, class, style, title, lang, события on...).

Пример:
<summary>Text</summary>
