scroll-snap-type - Свойство CSS
===============================

Описание на русском языке не подготовлено. По-английски: Defines how strictly snap points are
enforced on the scroll container.

Синтаксис:
  scroll-snap-type: none | [ x | y | block | inline | both ] [ mandatory | proximity ]?;

Значения:
  none
  mandatory
  proximity

Пример:
p { scroll-snap-type: none; }
<p style="scroll-snap-type: none">Text</p>
