top - Свойство CSS
==================

Смещение позиционированного элемента от верхнего края.

Синтаксис:
  top: auto | <length-percentage> | <anchor()> | <anchor-size()>;

Значения:
  auto

Пример:
p { top: auto; }
<p style="top: auto">Text</p>
