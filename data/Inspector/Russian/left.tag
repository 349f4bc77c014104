left - Свойство CSS
===================

Смещение позиционированного элемента от левого края.

Синтаксис:
  left: auto | <length-percentage> | <anchor()> | <anchor-size()>;

Значения:
  auto

Пример:
p { left: auto; }
<p style="left: auto">Text</p>
