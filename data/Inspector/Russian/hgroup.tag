<hgroup> - Элемент HTML
=======================

Описание на русском языке не подготовлено. По-английски: The hgroup element represents a heading
and related content. It groups a single h1–h6 element with one or more p.

Синтаксис:
  <hgroup>...</hgroup>

Атрибуты:
Только общие атрибуты (id, class, style, title, lang, события on...).

Пример:
<hgroup>Text</hgroup>
