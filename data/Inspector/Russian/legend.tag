<legend> - Элемент HTML
=======================

Заголовок группы полей fieldset.

Синтаксис:
  <legend>...</legend>

Атрибуты:
Только общие атрибуты (id, class, style, title, lang, события on...).

Пример:
<legend>Text</legend>
