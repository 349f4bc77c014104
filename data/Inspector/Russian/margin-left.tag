margin-left - Свойство CSS
==========================

Внешний отступ слева.

Синтаксис:
  margin-left: <length-percentage> | auto | <anchor-size()>;

Значения:
  auto

Пример:
p { margin-left: auto; }
<p style="margin-left: auto">Text</p>
