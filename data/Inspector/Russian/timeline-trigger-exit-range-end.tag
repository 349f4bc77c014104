timeline-trigger-exit-range-end - Свойство CSS
==============================================



Синтаксис:
  timeline-trigger-exit-range-end: [ auto | normal | <length-percentage> | <timeline-range-name> <length-percentage>? ]#;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { timeline-trigger-exit-range-end: 10px; }
<p style="timeline-trigger-exit-range-end: 10px">Text</p>
