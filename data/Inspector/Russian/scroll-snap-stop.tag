scroll-snap-stop - Свойство CSS
===============================

Описание на русском языке не подготовлено. По-английски: The scroll-snap-stop CSS property
defines whether the scroll container is allowed to "pass over" possible snap positions.

Синтаксис:
  scroll-snap-stop: normal | always;

Значения:
  normal
  always

Пример:
p { scroll-snap-stop: normal; }
<p style="scroll-snap-stop: normal">Text</p>
