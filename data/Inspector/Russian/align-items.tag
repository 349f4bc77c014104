align-items - Свойство CSS
==========================

Выравнивание элементов гибкого или сеточного контейнера по поперечной оси.

Синтаксис:
  align-items: normal | stretch | <baseline-position> | [ <overflow-position>? <self-position> ] | anchor-center;

Значения:
  baseline
  center
  flex-end
  flex-start
  stretch
  normal
  start
  end
  self-start
  self-end
  first baseline
  last baseline
  safe
  unsafe

Пример:
p { align-items: baseline; }
<p style="align-items: baseline">Text</p>
