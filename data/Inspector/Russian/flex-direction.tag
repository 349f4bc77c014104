flex-direction - Свойство CSS
=============================

Направление главной оси гибкого контейнера.

Синтаксис:
  flex-direction: row | row-reverse | column | column-reverse;

Значения:
  column
  column-reverse
  row
  row-reverse

Пример:
p { flex-direction: column; }
<p style="flex-direction: column">Text</p>
