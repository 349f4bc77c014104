flex-wrap - Свойство CSS
========================

Переносить ли элементы гибкого контейнера на новую строку.

Синтаксис:
  flex-wrap: nowrap | wrap | wrap-reverse;

Значения:
  nowrap
  wrap
  wrap-reverse

Пример:
p { flex-wrap: nowrap; }
<p style="flex-wrap: nowrap">Text</p>
