margin-right - Свойство CSS
===========================

Внешний отступ справа.

Синтаксис:
  margin-right: <length-percentage> | auto | <anchor-size()>;

Значения:
  auto

Пример:
p { margin-right: auto; }
<p style="margin-right: auto">Text</p>
