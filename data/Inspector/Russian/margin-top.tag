margin-top - Свойство CSS
=========================

Внешний отступ сверху.

Синтаксис:
  margin-top: <length-percentage> | auto | <anchor-size()>;

Значения:
  auto

Пример:
p { margin-top: auto; }
<p style="margin-top: auto">Text</p>
