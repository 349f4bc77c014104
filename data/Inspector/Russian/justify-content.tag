justify-content - Свойство CSS
==============================

Распределение элементов гибкого или сеточного контейнера вдоль главной оси.

Синтаксис:
  justify-content: normal | <content-distribution> | <overflow-position>? [ <content-position> | left | right ];

Значения:
  center
  start
  end
  left
  right
  safe
  unsafe
  stretch
  space-evenly
  flex-end
  flex-start
  space-around
  space-between
  baseline
  first baseline
  last baseline

Пример:
p { justify-content: center; }
<p style="justify-content: center">Text</p>
