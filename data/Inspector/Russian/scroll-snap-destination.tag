scroll-snap-destination - Свойство CSS
======================================

Описание на русском языке не подготовлено. По-английски: Define the x and y coordinate within
the scroll container's visual viewport which element snap points will align with.

Синтаксис:
  scroll-snap-destination: <position>;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { scroll-snap-destination: inherit; }
<p style="scroll-snap-destination: inherit">Text</p>
