pointer-events - Свойство CSS
=============================

Описание на русском языке не подготовлено. По-английски: Specifies under what circumstances a
given element can be the target element for a pointer event.

Синтаксис:
  pointer-events: auto | none | visiblePainted | visibleFill | visibleStroke | visible | painted | fill | stroke | all | inherit;

Значения:
  all
  fill
  none
  painted
  stroke
  visible
  visibleFill
  visiblePainted
  visibleStroke

Пример:
p { pointer-events: all; }
<p style="pointer-events: all">Text</p>
