bottom - Свойство CSS
=====================

Смещение позиционированного элемента от нижнего края.

Синтаксис:
  bottom: auto | <length-percentage> | <anchor()> | <anchor-size()>;

Значения:
  auto

Пример:
p { bottom: auto; }
<p style="bottom: auto">Text</p>
