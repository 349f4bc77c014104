right - Свойство CSS
====================

Смещение позиционированного элемента от правого края.

Синтаксис:
  right: auto | <length-percentage> | <anchor()> | <anchor-size()>;

Значения:
  auto

Пример:
p { right: auto; }
<p style="right: auto">Text</p>
