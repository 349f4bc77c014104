scroll-snap-coordinate - Свойство CSS
=====================================

Описание на русском языке не подготовлено. По-английски: Defines the x and y coordinate within
the element which will align with the nearest ancestor scroll container's snap-destination for
the respective axis.

Синтаксис:
  scroll-snap-coordinate: none | <position>#;

Значения:
  none

Пример:
p { scroll-snap-coordinate: none; }
<p style="scroll-snap-coordinate: none">Text</p>
