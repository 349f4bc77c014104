margin-bottom - Свойство CSS
============================

Внешний отступ снизу.

Синтаксис:
  margin-bottom: <length-percentage> | auto | <anchor-size()>;

Значения:
  auto

Пример:
p { margin-bottom: auto; }
<p style="margin-bottom: auto">Text</p>
