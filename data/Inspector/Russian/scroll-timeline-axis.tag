scroll-timeline-axis - Свойство CSS
===================================

Описание на русском языке не подготовлено. По-английски: Specifies the scrollbar that will be
used to provide the timeline for a scroll-timeline animation

Синтаксис:
  scroll-timeline-axis: [ block | inline | x | y ]#;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { scroll-timeline-axis: inherit; }
<p style="scroll-timeline-axis: inherit">Text</p>
