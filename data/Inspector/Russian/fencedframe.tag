<fencedframe> - Элемент HTML
============================

Описание на русском языке не подготовлено. По-английски: The fencedframe element represents a
nested browsing context, embedding another HTML page into the current one.

Синтаксис:
  <fencedframe>...</fencedframe>

Атрибуты:
  allow -
  height - Высота элемента.
  width - Ширина элемента.

Кроме этих, элемент принимает общие атрибуты (id, class, style, title, lang, события on...).

Пример:
<fencedframe>Text</fencedframe>
