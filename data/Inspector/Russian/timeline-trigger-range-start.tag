timeline-trigger-range-start - Свойство CSS
===========================================



Синтаксис:
  timeline-trigger-range-start: [ normal | <length-percentage> | <timeline-range-name> <length-percentage>? ]#;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { timeline-trigger-range-start: 10px; }
<p style="timeline-trigger-range-start: 10px">Text</p>
